#pragma once

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

class KoLFBGAlertBoard;
class KoReels;
class KoZLBonusGame;
class KoZLBottomPanel;
class KoZLFreeGamePanel;

// The closing pop-up of the grave bonus: the coins, the free spins and the multiplier steps
// won. Collect credits the win of the spin that started the bonus (the zombie panel holds it
// uncollected), starts the free games and credits the coins.
class KoZLBGWinAlert : public KoAlertRewardAnim {
 public:
  KoZLBonusGame* bonusGame = nullptr;
  KoLFBGAlertBoard* boardScript = nullptr;
  KoReels* reels = nullptr;
  KoZLBottomPanel* bottomPanel = nullptr;

  void Appear(bool showBoard, Action callback) override;
  void Answer() override;
  // Clears the board for the next bonus.
  void Reset();
  // Starts the free games the bonus won (or adds them to those running) and ends the bonus:
  // the collect's last step, also where a machine reopened on a paid bonus picks it up.
  void StartFreeGames();

 private:
  // A bonus won during free games adds to them: the spins on top, the higher multiplier.
  void AddToRunningFreeGame();
};

}  // namespace reelhall
