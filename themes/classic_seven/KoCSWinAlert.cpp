#include "themes/classic_seven/KoCSWinAlert.h"

#include "machine/KoReels.h"
#include "themes/farm/KoLFBGAlertBoard.h"

namespace reelhall {

void KoCSWinAlert::Appear(bool showBoard, const KoCSBonusGameSettings& settings, Action callback) {
  _settings = settings;
  _reward = settings.coins;
  if (boardScript) {
    boardScript->setMultiplier(settings.multiplier);
    boardScript->setFreeSpins(settings.freeSpins);
  }
  // No coin row for a prize of none.
  if (rewardLabel) rewardLabel->node().SetActive(_reward > 0);
  KoAlertRewardAnim::Appear(showBoard, std::move(callback));
}

void KoCSWinAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first collect counts.
  if (!_active || _closing) return;
  // Already in free games (a scatter during them), this starts nothing and keeps the multiplier.
  if (reels) reels->setFreeGame(true);
  AddCoins();
  Disappear([this] { Reset(); });
}

void KoCSWinAlert::Reset() {
  if (!boardScript) return;
  boardScript->setMultiplier(0);
  boardScript->setFreeSpins(0);
  boardScript->setExpandWild(false);
}

}  // namespace reelhall
