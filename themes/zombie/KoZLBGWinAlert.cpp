#include "themes/zombie/KoZLBGWinAlert.h"

#include <algorithm>

#include "machine/KoReels.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/farm/KoZLFreeGamePanel.h"
#include "themes/zombie/KoZLBonusGame.h"

namespace reelhall {

void KoZLBGWinAlert::Appear(bool showBoard, Action callback) {
  if (bonusGame) {
    _reward = bonusGame->coins();
    if (boardScript) {
      boardScript->setMultiplier(bonusGame->multiplier());
      boardScript->setFreeSpins(bonusGame->freeSpins());
    }
  }
  // A bonus that won no coins shows no coin row rather than a coin with 0.
  if (rewardLabel) rewardLabel->node().SetActive(_reward > 0);
  KoAlertRewardAnim::Appear(showBoard, std::move(callback));
}

void KoZLBGWinAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first collect pays.
  if (!_active || _closing) return;
  // The zombie panel does not credit a win when it is written: the win of the spin that started
  // the bonus is still on it, and goes to the balance now, once. It goes first, on its own: a
  // record the payment marks then says which win was being paid (KoFeatureRecord::Settle).
  if (bottomPanel) bottomPanel->CollectWin();
  // The coins before the free games: once they start, the file keeps only the free games.
  const auto credit = [this] {
    AddCoins();
    if (bonusGame) bonusGame->MarkCoinsPaid();
  };
  if (reels)
    reels->PayFeature(credit);
  else
    credit();
  StartFreeGames();
  Disappear([this] { Reset(); });
}

void KoZLBGWinAlert::StartFreeGames() {
  if (!reels) return;
  if (reels->freeGame()) {
    // The spins join the running free games and the bonus ends before the file is written:
    // one write holds either the bonus still owing them or the free games holding them.
    AddToRunningFreeGame();
    if (bonusGame) bonusGame->Finish();
  } else {
    // The machine's free-game start copies the bonus's spins and multiplier, so the bonus is
    // done only once they have begun; the start writes the free games to the file.
    reels->setFreeGame(true);
    if (bonusGame) bonusGame->Finish();
  }
  reels->SaveFeature();
}

void KoZLBGWinAlert::AddToRunningFreeGame() {
  auto* panel = reels ? dynamic_cast<KoZLFreeGamePanel*>(reels->freeGamePanel) : nullptr;
  if (!panel || !bonusGame) {
    platform::Log::Error("The zombie machine's free games have no zombie free-game panel; the bonus's free spins are lost");
    return;
  }
  panel->setFreeSpins(panel->freeSpins() + bonusGame->freeSpins());
  panel->ShowMultiplier(std::max(panel->multiplier(), bonusGame->tally().freeGameMultiplier()));
}

void KoZLBGWinAlert::Reset() {
  if (!boardScript) return;
  boardScript->setMultiplier(0);
  boardScript->setFreeSpins(0);
}

}  // namespace reelhall
