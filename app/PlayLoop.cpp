/*
 * Drives the engine's frames and decides after each one whether the run goes on. Step and Run
 * share that decision in AfterFrame, which also presses Space and saves the screenshot when their
 * times have come.
 */
#include "app/PlayLoop.h"

#include "platform/base/Log.h"

namespace reelhall::app {

// An installed program finds its content beside it (bin/../share/reelhall); the binary of a build
// tree has none there and reads the source tree's content/.
std::filesystem::path PlayOptions::BuiltInContentRoot() {
  // The error code keeps both file queries from throwing; where the link cannot be read, the
  // build's folder is used.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // For example, /opt/game/bin/reelhall gives /opt/game/share/reelhall, accepted when it has a
    // machines folder.
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "reelhall";
    if (std::filesystem::is_directory(installed / "machines", error)) return installed;
  }
  return REELHALL_BUILD_CONTENT_DIR;
}

PlayLoop::PlayLoop(GameShell& shell, PlayOptions options) : _shell(shell), _options(std::move(options)) {}

void PlayLoop::PressSpace(bool down) {
  platform::InputEvent event;
  event.kind = down ? platform::InputEvent::Kind::KeyDown : platform::InputEvent::Kind::KeyUp;
  event.key = platform::Key::Space;
  _shell.engine().input().Dispatch(event);
}

bool PlayLoop::Step(double seconds) {
  _shell.engine().RunFrame(seconds);
  return AfterFrame();
}

void PlayLoop::Run() {
  _shell.engine().Run([this] { return AfterFrame(); });
}

bool PlayLoop::AfterFrame() {
  platform::Engine& engine = _shell.engine();
  const double now = engine.time().unscaledTime();

  // The release comes a frame after the press, as from a real key.
  if (_spacePressed && !_spaceReleased) {
    PressSpace(false);
    _spaceReleased = true;
  }
  // Tested after the release above, so a press made in this frame is released in the next one at
  // the earliest.
  if (_options.spinAfter && !_spacePressed && now >= *_options.spinAfter) {
    PressSpace(true);
    _spacePressed = true;
  }
  if (_options.screenshot && now >= _options.screenshotAfter) {
    if (engine.backend().SaveScreenshot(*_options.screenshot)) {
      platform::Log::Info("Screenshot saved to " + _options.screenshot->string());
    } else {
      platform::Log::Error("Could not save the screenshot to " + _options.screenshot->string());
      _screenshotFailed = true;
    }
    // Ends the run whether or not the save worked; Play reads the failure flag afterwards.
    return false;
  }
  // Checked after the screenshot, so one due in the last frame is still taken.
  if (_options.frames && engine.time().frameCount() >= *_options.frames) return false;
  if (_options.seconds && now >= *_options.seconds) return false;
  return !engine.quitRequested();
}

}  // namespace reelhall::app
