#pragma once

#include <vector>

#include "platform/Button.h"
#include "platform/Node.h"
#include "maths/bonus/KoZLGraveLayout.h"

namespace reelhall {

class KoBankCoinPanel;
class KoReels;
class KoZLBGGrave;
class KoZLBGStartAlert;
class KoZLBGWinAlert;
class KoZLBonusGame;
class KoZLBottomPanel;

// The pieces of a built grave bonus, for the screen's wiring and for tests.
struct KoZLGraveBonus {
  KoZLBonusGame* bonusGame = nullptr;
  std::vector<KoZLBGGrave*> graves;
  KoZLBGStartAlert* startAlert = nullptr;
  KoZLBGWinAlert* winAlert = nullptr;
  platform::Button* startButton = nullptr;    // on the start pop-up
  platform::Button* collectButton = nullptr;  // on the win pop-up
};

// A zombie hand that holds one of `prizes`, each equally likely, when a grave raises it.
platform::Template GraveHandTemplate(const std::vector<KoZLBGRewardTypes>& prizes, int index);

// Builds, as the last children of `parent` (over the machine), the grave field of `layout`
// above the screen, its start pop-up and its win pop-up, all hidden. `coins` receives the bonus
// coins; `panel` holds the win of the spin that started the bonus; `reels` starts the free games.
KoZLGraveBonus BuildGraveBonus(platform::Node& parent, const KoZLGraveLayout& layout, KoBankCoinPanel* coins,
                               KoReels* reels, KoZLBottomPanel* panel);

}  // namespace reelhall
