#pragma once

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

class KoLFBGAlertBoard;
class KoLFBonusGame;
class KoLFRowStack;
class KoReels;

// The closing pop-up of the mill bonus: it shows the coins (when any), the free spins, the
// free-game multiplier and the expanding-wild mark won; collect credits the coins and starts the
// free games with the multiplier the mill gave.
class KoLFBSWinAlert : public KoAlertRewardAnim {
 public:
  KoLFBonusGame* bonusGame = nullptr;
  KoLFBGAlertBoard* boardScript = nullptr;
  KoLFRowStack* prizeRows = nullptr;  // the board's rows of what was won
  KoReels* reels = nullptr;

  void Appear(bool showBoard, Action callback) override;
  // Collects the coins and starts the free games.
  void Answer() override;
  // Clears the board and the bonus tallies for the next bonus.
  void Reset();
};

}  // namespace reelhall
