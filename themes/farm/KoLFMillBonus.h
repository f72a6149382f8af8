#pragma once

#include "platform/Button.h"
#include "platform/Node.h"
#include "maths/bonus/KoLFMillLayout.h"

namespace reelhall {

class KoBankCoinPanel;
class KoLFBGMill;
class KoLFBGStartAlert;
class KoLFBSWinAlert;
class KoLFBonusGame;
class KoReels;

// The pieces of a built mill bonus, for the screen's wiring and for tests.
struct KoLFMillBonus {
  KoLFBonusGame* bonusGame = nullptr;
  KoLFBGMill* mill = nullptr;
  KoLFBGStartAlert* startAlert = nullptr;
  KoLFBSWinAlert* winAlert = nullptr;
  platform::Button* spinButton = nullptr;   // turns the mill
  platform::Button* startButton = nullptr;  // on the start pop-up
  platform::Button* collectButton = nullptr;  // on the win pop-up
};

// Builds, as the last children of `parent` (over the machine), the mill bonus layer with the
// wheel of `layout`, its start pop-up and its win pop-up, all hidden. `coins` receives the
// bonus coins; `reels` keeps the bonus in its feature file and starts the free games on collect.
KoLFMillBonus BuildMillBonus(platform::Node& parent, const KoLFMillLayout& layout, KoBankCoinPanel* coins,
                             KoReels* reels);

}  // namespace reelhall
