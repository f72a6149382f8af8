#pragma once

#include <filesystem>

#include "platform/Node.h"

namespace reelhall {

// The zombie machine's scene: the graveyard background, the machine screen built from the
// machine's content file with the grave bonus, and the keyboard controls. Content that cannot
// be used is logged and the scene shows a message screen instead of the machine.
class DirediruvoScene {
 public:
  static constexpr const char* kName = "Dirediruvo";
  static constexpr const char* kMachineFile = "machines/Dirediruvo.json";
  static constexpr const char* kBackground = "art/zombie/background.svg";
  static constexpr const char* kReelsBack = "art/zombie/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/zombie/reels_frame.svg";

  explicit DirediruvoScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

 private:
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
