#pragma once

#include "maths/MachineLoader.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/gems/KoLLGPickBonus.h"
#include "themes/gems/KoLLGReels.h"

namespace reelhall {

// A gems machine screen: the farm screen's panels and symbols with the gems controller and the
// standard bottom panel, and the pick bonus over it.
struct KoLLGMachineScreen {
  KoMachineScreen screen;
  KoLLGReels* reels = nullptr;
  KoLFFreeGamePanel* freeGamePanel = nullptr;
  KoLLGPickBonus bonus;
};

struct KoLLGScreenOptions {
  // Adds the farm's development keys (B opens the pick bonus, F lands four bonus symbols on the
  // next spin): a development aid, off for players.
  bool developmentKeys = false;
};

// The strike row's length comes from the definition's screen part ("pickBonus": {"strikeBoxes"}).
KoLLGMachineScreen BuildGemsMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                          KoLLGScreenOptions options = {});

}  // namespace reelhall
