#pragma once

#include <filesystem>

#include "platform/Node.h"

namespace reelhall {

// The mill machine's scene: the farm's rules and mill bonus (KoQBKReels) on strips, pay values and
// art of its own. It takes the farm scenes' development keys (`reelhall play --dev-keys`).
class MelviDoranScene {
 public:
  static constexpr const char* kName = "MelviDoran";
  static constexpr const char* kMachineFile = "machines/MelviDoran.json";
  static constexpr const char* kBackground = "art/mill/background.svg";
  static constexpr const char* kReelsBack = "art/mill/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/mill/reels_frame.svg";

  explicit MelviDoranScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

 private:
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
