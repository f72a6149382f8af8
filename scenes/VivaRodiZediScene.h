#pragma once

#include <filesystem>

#include "platform/Node.h"

namespace reelhall {

// The gems machine's scene: the gems background, the machine screen built from the machine's
// content file with the pick bonus, and the keyboard controls. Content that cannot be used is
// logged and the scene shows a message screen instead.
class VivaRodiZediScene {
 public:
  static constexpr const char* kName = "VivaRodiZedi";
  static constexpr const char* kMachineFile = "machines/VivaRodiZedi.json";
  static constexpr const char* kBackground = "art/gems/background.svg";
  static constexpr const char* kReelsBack = "art/gems/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/gems/reels_frame.svg";

  explicit VivaRodiZediScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

  // The development keys (B opens the pick bonus, F lands four bonus symbols on the next spin)
  // for every gems scene built from now on; `reelhall play --dev-keys`.
  static void SetDevelopmentKeys(bool on) { _developmentKeys = on; }

 private:
  inline static bool _developmentKeys = false;
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
