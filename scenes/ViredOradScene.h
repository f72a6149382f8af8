#pragma once

#include <filesystem>

#include "platform/Node.h"

namespace reelhall {

// The farm machine's scene: the farm background, the machine screen built from the machine's
// content file and the keyboard controls. Content that cannot be used is logged and the scene
// shows a message screen instead of the machine. Being the first screen, it also tells the
// player when their profile had to be started again.
class ViredOradScene {
 public:
  static constexpr const char* kName = "ViredOrad";
  static constexpr const char* kMachineFile = "machines/ViredOrad.json";
  static constexpr const char* kBackground = "art/farm/background.svg";
  static constexpr const char* kReelsBack = "art/farm/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/farm/reels_frame.svg";

  explicit ViredOradScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

  // The farm screen's development keys (B opens the mill bonus, F lands four bonus symbols on
  // the next spin) for every farm scene built from now on; `reelhall play --dev-keys`.
  static void SetDevelopmentKeys(bool on) { _developmentKeys = on; }
  static bool developmentKeys() { return _developmentKeys; }

 private:
  inline static bool _developmentKeys = false;
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
