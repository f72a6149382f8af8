#pragma once

#include <filesystem>

#include "platform/Node.h"
#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineSceneLook.h"

namespace reelhall {

// One machine of the farm family: its scene name, content file, pictures and controller.
struct KoFarmSceneLook {
  const char* name;
  const char* machineFile;
  const char* machineTitle;  // as the message screen names it ("farm machine")
  KoMachineSceneArt art;
  KoLFMachineScreen (*build)(platform::Node& parent, const KoMachineDefinition& machine, KoLFScreenOptions options);
};

// A farm-family machine's scene (the farm machine unless told another look, such as the mill
// machine's): its background, the machine screen built from the machine's content file and the
// keyboard controls. Content that cannot be used is logged and the scene shows a message screen
// instead of the machine. Being the first screen, it also tells the player when their profile
// had to be started again.
class ViredOradScene {
 public:
  static constexpr const char* kName = "ViredOrad";
  static constexpr const char* kMachineFile = "machines/ViredOrad.json";
  static constexpr const char* kBackground = "art/farm/background.svg";
  static constexpr const char* kReelsBack = "art/farm/reels_back.svg";
  static constexpr const char* kReelsFrame = "art/farm/reels_frame.svg";

  // The farm machine and the mill machine, which plays the same rules on its own strips and art.
  static const KoFarmSceneLook kFarm;
  static const KoFarmSceneLook kMill;

  explicit ViredOradScene(std::filesystem::path contentRoot, const KoFarmSceneLook& look = kFarm)
      : _contentRoot(std::move(contentRoot)), _look(look) {}

  void Build(platform::Node& root) const;

  // The farm screens' development keys (B opens the mill bonus, F lands four bonus symbols on
  // the next spin) for every farm-family scene built from now on; `reelhall play --dev-keys`.
  static void SetDevelopmentKeys(bool on) { _developmentKeys = on; }
  static bool developmentKeys() { return _developmentKeys; }

 private:
  inline static bool _developmentKeys = false;
  std::filesystem::path _contentRoot;
  const KoFarmSceneLook& _look;
};

}  // namespace reelhall
