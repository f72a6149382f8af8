#include "themes/gems/KoLLGBSWinAlert.h"

#include "machine/KoReels.h"
#include "themes/gems/KoLLGBonusGame.h"

namespace reelhall {

void KoLLGBSWinAlert::Appear(bool showBoard, Action callback) {
  if (bonusGame) _reward = bonusGame->totalRewardAmount();
  KoAlertRewardAnim::Appear(showBoard, std::move(callback));
}

void KoLLGBSWinAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first collect pays.
  if (!_active || _closing) return;
  // Only the bonus coins: the bottom panel already credited the win of the spin that started
  // the bonus when that win was written, so adding it here would pay it twice.
  const auto credit = [this] {
    AddCoins();
    // Paid: the feature file must not hold them any more.
    if (bonusGame) bonusGame->ClearReward();
  };
  if (reels)
    reels->PayFeature(credit);
  else
    credit();
  Disappear([this] { Reset(); });
}

void KoLLGBSWinAlert::SetStrikeBonusUI(int strikes) {
  if (noStrikeBonusUI) noStrikeBonusUI->SetActive(strikes == 0);
  if (oneStrikeBonusUI) oneStrikeBonusUI->SetActive(strikes == 1);
}

void KoLLGBSWinAlert::Reset() {
  if (noStrikeBonusUI) noStrikeBonusUI->SetActive(false);
  if (oneStrikeBonusUI) oneStrikeBonusUI->SetActive(false);
  // The bonus is over: its feature file goes.
  if (reels) reels->SaveFeature();
}

}  // namespace reelhall
