#pragma once

#include <vector>

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Toggle.h"

namespace reelhall {

class KoBankCoinPanel;
class KoLLGBGPickSymbol;
class KoLLGBGStartAlert;
class KoLLGBSWinAlert;
class KoLLGBonusGame;
class KoReels;
class KoStrikeBox;

// The pieces of a built pick bonus, for the screen's wiring and for tests.
struct KoLLGPickBonus {
  KoLLGBonusGame* bonusGame = nullptr;
  KoStrikeBox* strikeBox = nullptr;
  KoLLGBGStartAlert* startAlert = nullptr;
  KoLLGBSWinAlert* winAlert = nullptr;
  std::vector<KoLLGBGPickSymbol*> tiles;
  platform::Button* startButton = nullptr;    // on the start pop-up
  platform::Button* collectButton = nullptr;  // on the win pop-up
};

// Builds, as the last children of `parent` (over the machine), the pick bonus layer with four
// tiles and a strike row of `strikeBoxes` boxes, its start pop-up and its win pop-up, all
// hidden. `coins` receives the bonus coins; `reels` gives the bet and takes the music back.
KoLLGPickBonus BuildPickBonus(platform::Node& parent, int strikeBoxes, KoBankCoinPanel* coins, KoReels* reels);

}  // namespace reelhall
