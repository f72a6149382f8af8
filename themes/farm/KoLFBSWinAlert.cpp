#include "themes/farm/KoLFBSWinAlert.h"

#include "machine/KoReels.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFRowStack.h"

namespace reelhall {

void KoLFBSWinAlert::Appear(bool showBoard, Action callback) {
  if (bonusGame) {
    _reward = bonusGame->coins();
    // The board shows everything the free games start with, not just their count: the
    // multiplier and expanding wilds the mill gave would otherwise go unannounced.
    if (boardScript) {
      boardScript->setMultiplier(bonusGame->mulitplier());
      boardScript->setFreeSpins(bonusGame->freeSpins());
      boardScript->setExpandWild(bonusGame->expandWild());
    }
  }
  // A bonus that won no coins shows no coin row rather than a coin with 0.
  if (rewardLabel) rewardLabel->node().SetActive(_reward > 0);
  if (prizeRows) prizeRows->Arrange();
  KoAlertRewardAnim::Appear(showBoard, std::move(callback));
}

void KoLFBSWinAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first collect pays.
  if (!_active || _closing) return;
  // Only the bonus coins: the farm bottom panel already credited the win of the spin that
  // started the bonus when that win was written, so adding it here would pay it twice.
  const auto credit = [this] {
    AddCoins();
    // Paid: the feature file must not hold them any more.
    if (bonusGame) bonusGame->setCoins(0);
  };
  if (reels)
    reels->PayFeature(credit);
  else
    credit();
  // The machine's free-game start copies the multiplier and free spins from the bonus now,
  // before Reset clears them.
  if (reels) reels->setFreeGame(true);
  Disappear([this] { Reset(); });
}

void KoLFBSWinAlert::Reset() {
  if (boardScript) {
    boardScript->setMultiplier(0);
    boardScript->setFreeSpins(0);
    boardScript->setExpandWild(false);
  }
  if (!bonusGame) return;
  bonusGame->setCoins(0);
  bonusGame->setMulitplier(0);
  bonusGame->setFreeSpins(0);
  bonusGame->setExpandWild(false);
  bonusGame->setMillArrows(0);
}

}  // namespace reelhall
