#pragma once

#include <filesystem>

#include "platform/Node.h"

namespace reelhall {

// The classic-seven machine's scene: its background (another for free games), the machine screen
// built from its content file with the gamble, the frame's shining blocks beside the reels and
// the keyboard controls. Content that cannot be used is logged and the scene shows a message
// screen instead of the machine.
class RazidEdovuScene {
 public:
  static constexpr const char* kName = "RazidEdovu";
  static constexpr const char* kMachineFile = "machines/RazidEdovu.json";
  static constexpr const char* kBackground = "art/classic_seven/background.svg";
  static constexpr const char* kFreeGameBackground = "art/classic_seven/background_free_game.svg";
  static constexpr const char* kReelsBack = "art/classic_seven/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/classic_seven/reels_frame.svg";
  static constexpr const char* kBlock = "art/classic_seven/block.svg";
  static constexpr const char* kBlick = "art/classic_seven/blick.svg";

  explicit RazidEdovuScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

 private:
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
