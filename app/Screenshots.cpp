/*
 * Listens for F12 on the engine's input and saves the screen under a free, time-stamped name. A
 * successful save is logged and shown by the notice; a failed one is just logged.
 */
#include "app/Screenshots.h"

#include <ctime>
#include <string>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace reelhall::app {
namespace {

std::string WallClockStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp takes 15 characters and a terminator, well within the buffer.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::filesystem::path ScreenshotFileName(const std::filesystem::path& folder, const std::string& stamp) {
  std::filesystem::path file = folder / ("reelhall-" + stamp + ".png");
  // Counting starts at 2 because the plain name stands for the first; the loop ends at the first
  // name not taken.
  for (int n = 2; std::filesystem::exists(file); ++n) {
    file = folder / ("reelhall-" + stamp + "-" + std::to_string(n) + ".png");
  }
  return file;
}

ScreenshotKey::ScreenshotKey(platform::Engine& engine) : _engine(engine), _notice(engine) {
  _engine.input().keyEvent.Subscribe(
      [this](const platform::InputEvent& event) {
        // Repeats are ignored, so holding the key saves one picture.
        if (event.kind == platform::InputEvent::Kind::KeyDown && event.key == platform::Key::F12 && !event.repeat) {
          Save();
        }
      },
      this);
}

// Runs before the members are destroyed, so no key event can reach a notice that is gone.
ScreenshotKey::~ScreenshotKey() { _engine.input().keyEvent.UnsubscribeOwner(this); }

std::filesystem::path ScreenshotKey::Save() {
  const std::filesystem::path file = ScreenshotFileName(platform::DataFolder::Ensure(), WallClockStamp());
  if (!_engine.backend().SaveScreenshot(file)) {
    platform::Log::Error("Could not save a screenshot to " + file.string());
    return {};
  }
  platform::Log::Info("Screenshot saved to " + file.string());
  _notice.Show();
  return file;
}

}  // namespace reelhall::app
