#pragma once

#include "maths/MachineLoader.h"
#include "platform/Node.h"
#include "panels/gamble/KoGambleScreen.h"
#include "scenes/KoMachineScreen.h"
#include "themes/farm/KoZLFreeGamePanel.h"
#include "themes/zombie/KoZLGraveBonus.h"
#include "themes/zombie/KoZLReel.h"

namespace reelhall {

class KoZLBottomPanel;

// A zombie machine screen: the machine screen made of the zombie classes (the grave controller,
// the bottom panel that remembers `dirediruvoBetStep`, the top panel with its information
// button, the free-game panel with the multiplier, the symbol that frames each pay line's win in
// its own colour), the grave bonus over it and the card gamble on a base-game win.
struct KoZLMachineScreen {
  KoMachineScreen screen;
  KoZLReel* reels = nullptr;
  KoZLBottomPanel* bottomPanel = nullptr;
  KoZLFreeGamePanel* freeGamePanel = nullptr;
  KoZLGraveBonus bonus;
  KoGambleParts gamble;  // opened by the bottom panel's gamble button
};

// The grave field comes from the definition's screen part ("graves": count and hands), the
// pay-line frames from "paylineFrames" (one picture per line).
KoZLMachineScreen BuildZombieMachineScreen(platform::Node& parent, const KoMachineDefinition& machine);

}  // namespace reelhall
