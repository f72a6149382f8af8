#pragma once

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

class KoBankCoinPanel;
class KoReels;
class KoSBWMBGStartAlert;
class KoSBWMBSWinAlert;
class KoSBWMBonusGame;
class KoStrikeBox;

// The pieces of a built moon bonus, for the screen's wiring and for tests.
struct KoSBWMMoonBonus {
  KoSBWMBGStartAlert* startAlert = nullptr;
  KoSBWMBonusGame* bonusGame = nullptr;
  KoSBWMBSWinAlert* winAlert = nullptr;
  platform::Button* collectButton = nullptr;  // on the bonus pop-up: starts the free spins
  platform::Node* overlay = nullptr;          // the strike row and the finishing text, hidden
  KoStrikeBox* strikeBox = nullptr;
  platform::Text* finishText = nullptr;
};

// Builds the moon bonus over the machine: the strike row beside the reels area (`reelsX` is its
// left edge, `reelsY` its bottom, `reelsHeight` its height), the finishing text over the reels
// and, as the last child of `parent`, the pop-up that starts the bonus. `reels` starts the free
// spins on its collect.
KoSBWMMoonBonus BuildMoonBonus(platform::Node& parent, float reelsX, float reelsY, float reelsWidth,
                               float reelsHeight, KoBankCoinPanel* coins, KoReels* reels);

}  // namespace reelhall
