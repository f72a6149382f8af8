#pragma once

#include "maths/MachineLoader.h"
#include "panels/gamble/KoGambleScreen.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"

namespace reelhall {

class KoCSBottomPanel;
class KoCSFreeGamePanel;
class KoCSReels;
class KoCSWinAlert;

// A classic-seven machine screen: the machine screen made of the classic-seven classes (its
// controller, the bottom panel with the gamble button, the farm-style free-game panel with
// multiplier and bet, its symbol), the free-game pop-up and the card gamble over it.
struct KoCSMachineScreen {
  KoMachineScreen screen;
  KoCSReels* reels = nullptr;
  KoCSBottomPanel* bottomPanel = nullptr;
  KoCSFreeGamePanel* freeGamePanel = nullptr;
  KoCSWinAlert* winAlert = nullptr;
  KoGambleParts gamble;
};

KoCSMachineScreen BuildClassicSevenMachineScreen(platform::Node& parent, const KoMachineDefinition& machine);

}  // namespace reelhall
