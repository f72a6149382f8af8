#pragma once

#include <filesystem>

#include "app/ScreenshotNotice.h"
#include "platform/Engine.h"

namespace reelhall::app {

// F12 saves the last drawn frame as a PNG in the data folder, named by the wall-clock time
// ("reelhall-20250101-120000.png", with "-2", "-3"... when several fall in one second), and
// the screen shows it did (ScreenshotNotice); the notice is drawn after the saved frame.
class ScreenshotKey {
 public:
  explicit ScreenshotKey(platform::Engine& engine);
  ~ScreenshotKey();
  ScreenshotKey(const ScreenshotKey&) = delete;
  ScreenshotKey& operator=(const ScreenshotKey&) = delete;

  // Saves one now and shows the notice; the file written, or empty when saving failed
  // (logged, no notice).
  std::filesystem::path Save();

 private:
  platform::Engine& _engine;
  ScreenshotNotice _notice;
};

// A free file name for a screenshot in `folder` for a time stamp such as "20250101-120000".
std::filesystem::path ScreenshotFileName(const std::filesystem::path& folder, const std::string& stamp);

}  // namespace reelhall::app
