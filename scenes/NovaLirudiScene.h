#pragma once

#include <filesystem>

#include "maths/MachineLoader.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/moon/KoSBWMMoonBonus.h"
#include "themes/moon/KoSBWMReels.h"

namespace reelhall {

// A moon machine screen: the machine screen made of the moon classes (controller, moon symbol,
// the farm family's free-game panel with the bet) with the moon bonus's strike row, finishing
// text and pop-up over it.
struct KoSBWMMachineScreen {
  KoMachineScreen screen;
  KoSBWMReels* reels = nullptr;
  KoLFFreeGamePanel* freeGamePanel = nullptr;
  KoSBWMMoonBonus bonus;
};

// Builds the moon screen under `parent` from its definition; the reels go where the definition's
// screen part puts them.
KoSBWMMachineScreen BuildMoonMachineScreen(platform::Node& parent, const KoMachineDefinition& machine);

// The moon machine's scene: the night sky, the 5 x 4 reels in their frame, the machine screen
// built from its content file and the keyboard controls; broken content shows a message screen.
class NovaLirudiScene {
 public:
  static constexpr const char* kName = "NovaLirudi";
  static constexpr const char* kMachineFile = "machines/NovaLirudi.json";
  static constexpr const char* kBackground = "art/moon/background.svg";
  static constexpr const char* kBackgroundBonus = "art/moon/background_bonus.svg";
  static constexpr const char* kReelsBack = "art/moon/reels_back.svg";
  static constexpr const char* kReelsBackBonus = "art/moon/reels_back_bonus.svg";
  static constexpr const char* kReelsFrame = "art/moon/reels_frame.svg";

  explicit NovaLirudiScene(std::filesystem::path contentRoot) : _contentRoot(std::move(contentRoot)) {}

  void Build(platform::Node& root) const;

 private:
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
