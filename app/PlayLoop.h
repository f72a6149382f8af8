#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameShell.h"

namespace reelhall::app {

// What a `reelhall play` run does besides letting the player play.
struct PlayOptions {
  std::filesystem::path contentRoot = BuiltInContentRoot();
  bool software = false;     // the software renderer
  bool accelerated = false;  // the accelerated renderer, even on a CPU rasteriser
  bool fullscreen = false;   // start in desktop fullscreen
  // The scene the run opens with: the lobby, or a machine for development.
  std::string firstScene = kFirstScene;
  // Save a PNG of the frame drawn once `screenshotAfter` seconds of game have passed, then stop.
  std::optional<std::filesystem::path> screenshot;
  double screenshotAfter = 2.0;
  // Press (and release) Space once this many seconds have passed: a spin for screenshots.
  std::optional<double> spinAfter;
  std::optional<platform::FrameNumber> frames;  // stop after this many frames
  std::optional<double> seconds;   // stop after this many seconds

  // The content/ folder of the source tree the program was built from.
  static std::filesystem::path BuiltInContentRoot();
};

// The frame loop of a play run. Times are the engine's unscaled clock, so a screenshot taken
// "after 3 s" shows 3 s of animation however slowly the frames are drawn.
class PlayLoop {
 public:
  PlayLoop(GameShell& shell, PlayOptions options);

  // One frame of `seconds`; false once the run is over (a limit, the screenshot, a quit).
  bool Step(double seconds);
  // Frames at the target rate on the backend's clock until the run is over.
  void Run();
  // The screenshot was asked for and could not be written.
  bool screenshotFailed() const { return _screenshotFailed; }

 private:
  // What the run does once a frame is drawn; false once it is over.
  bool AfterFrame();
  void PressSpace(bool down);

  GameShell& _shell;
  PlayOptions _options;
  bool _spacePressed = false;
  bool _spaceReleased = false;
  bool _screenshotFailed = false;
};

}  // namespace reelhall::app
