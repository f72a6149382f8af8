#pragma once

#include "platform/Engine.h"
#include "platform/Node.h"

namespace reelhall::app {

// The sign that a screenshot was saved: the screen flashes white, then "Screenshot saved" shows
// for a moment. It lies over every scene (under the kept root), lets the pointer through and
// runs on unscaled time, so it shows while the pay table stops the game too.
class ScreenshotNotice {
 public:
  static constexpr float kFlashAlpha = 0.7f;
  static constexpr float kFlashSeconds = 0.25f;
  static constexpr float kNoticeSeconds = 1.5f;  // shown in full, then it fades
  static constexpr float kFadeSeconds = 0.3f;

  explicit ScreenshotNotice(platform::Engine& engine);
  ~ScreenshotNotice();
  ScreenshotNotice(const ScreenshotNotice&) = delete;
  ScreenshotNotice& operator=(const ScreenshotNotice&) = delete;

  // Starts the flash and the notice again from the beginning.
  void Show();

 private:
  platform::NodeRef _root;
};

}  // namespace reelhall::app
