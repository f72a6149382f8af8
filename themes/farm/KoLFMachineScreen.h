#pragma once

#include "engine/KoMachineScreen.h"
#include "engine/MachineLoader.h"
#include "platform/Node.h"
#include "themes/farm/KoLFMillBonus.h"
#include "themes/farm/KoLFReels.h"

namespace reelhall {

class KoLFFreeGamePanel;

// A farm machine screen: the machine screen with a farm controller, the farm free-game panel
// (multiplier and bet) and the mill bonus over it.
struct KoLFMachineScreen {
  KoMachineScreen screen;
  KoLFReels* reels = nullptr;
  KoLFFreeGamePanel* freeGamePanel = nullptr;
  KoLFMillBonus bonus;
};

struct KoLFScreenOptions {
  // Adds KoLFDevelopmentKeys (B opens the mill bonus): a development aid, off for players.
  bool developmentKeys = false;
};

// The mill comes from the definition's screen part ("mill": slots and arrows); `Reels` is
// KoLFReels or a machine playing the same rules (KoQBKReels).
template <class Reels = KoLFReels>
KoLFMachineScreen BuildFarmMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                         KoLFScreenOptions options = {});

namespace detail {
KoLFMachineScreen FinishFarmScreen(KoMachineScreen screen, const KoMachineDefinition& machine,
                                   KoLFScreenOptions options);
}  // namespace detail

template <class Reels>
KoLFMachineScreen BuildFarmMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                         KoLFScreenOptions options) {
  return detail::FinishFarmScreen(BuildMachineScreenWith<Reels>(parent, machine), machine, options);
}

}  // namespace reelhall
