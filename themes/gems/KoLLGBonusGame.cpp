#include "themes/gems/KoLLGBonusGame.h"

#include <algorithm>
#include <string>

#include "machine/KoMachinePorts.h"
#include "machine/KoReels.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "themes/gems/KoLLGBGPickSymbol.h"
#include "themes/gems/KoLLGBSWinAlert.h"
#include "themes/gems/KoStrikeBox.h"

namespace reelhall {

void KoLLGBonusGame::Awake() {
  _canvas = node().GetComponent<platform::CanvasGroup>();
  if (StrikeBox) _round = KoPickBonusRound(StrikeBox->Count());
  setEnable(false);
}

void KoLLGBonusGame::OnDestroy() { setActive(false); }

void KoLLGBonusGame::setEnable(bool value) {
  _enable = value;
  if (!_canvas) return;
  _canvas->setBlocksRaycasts(value);
  _canvas->setInteractable(value);
}

void KoLLGBonusGame::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  if (value) {
    for (KoLLGBGPickSymbol* tile : pickSymbols)
      _tileTokens.push_back(tile->ValueChangedEvent.Subscribe([this](int64_t v) { ToggleValueChanged(v); }, this));
  } else {
    for (size_t i = 0; i < _tileTokens.size() && i < pickSymbols.size(); ++i)
      pickSymbols[i]->ValueChangedEvent.Unsubscribe(_tileTokens[i]);
    _tileTokens.clear();
  }
}

void KoLLGBonusGame::Appear(KoLLGBonusGameSettings settings) {
  // A second start while a game runs would deal over it.
  if (_active) return;
  _round.Start(settings.payMultiplier);
  if (StrikeBox) StrikeBox->setStrikedBoxes(0);
  ShowLevel();
  ShowMultiplier();
  ShowTotal();
  setActive(true);
  Fade(1, [this] {
    setEnable(true);
    RandomizeAndAppear();
  });
}

void KoLLGBonusGame::RandomizeAndAppear() {
  After(kDealDelaySeconds, [this] {
    // The bet is read as each level is dealt.
    const KoPickBonusRules::Row dealt = KoPickBonusRules::Deal(level(), platform::Random::Global());
    const size_t tiles = std::min(pickSymbols.size(), dealt.size());
    for (size_t i = 0; i < tiles; ++i) {
      pickSymbols[i]->pickValue = KoPickBonusRules::Scaled(multiplier(), dealt[i], totalBet(), unitBet());
      pickSymbols[i]->Appear();
    }
  });
}

void KoLLGBonusGame::ToggleValueChanged(int64_t rewardAmount) {
  if (!_enable || _round.finished()) return;
  const KoPickBonusRound::PickResult result = _round.Pick(rewardAmount);
  if (StrikeBox && result != KoPickBonusRound::PickResult::Prize) StrikeBox->setStrikedBoxes(strikes());
  if (result == KoPickBonusRound::PickResult::Strike) return;
  DisablePickSymbols();
  ShowTotal();
  After(kRevealDelaySeconds, [this] { RevealValues(); });
  if (result == KoPickBonusRound::PickResult::Prize)
    After(kLevelEndSeconds, [this] { NextLevel(); });
  else
    After(kLevelEndSeconds, [this] { GameOver(); });
}

void KoLLGBonusGame::DisablePickSymbols() {
  for (KoLLGBGPickSymbol* tile : pickSymbols) tile->setInteractable(false);
}

void KoLLGBonusGame::RevealValues() {
  const size_t tiles = std::min(pickSymbols.size(), static_cast<size_t>(maxNumOptions));
  for (size_t i = 0; i < tiles; ++i)
    if (pickSymbols[i]->faceDown()) pickSymbols[i]->RevealValue(false);
}

void KoLLGBonusGame::NextLevel() {
  for (KoLLGBGPickSymbol* tile : pickSymbols) tile->Disappear(nullptr);
  After(kDealDelaySeconds, [this] {
    const bool more = _round.NextLevel();
    ShowLevel();
    if (more)
      RandomizeAndAppear();
    else
      GameOver();
  });
}

void KoLLGBonusGame::GameOver() {
  setEnable(false);
  _round.Finish(totalBet(), unitBet());
  ShowTotal();
  After(kAlarmDelaySeconds, [this] { ShowAlarm(); });
  if (reels) reels->BonusGameEnd();
}

void KoLLGBonusGame::ShowAlarm() {
  if (alert) {
    alert->SetStrikeBonusUI(strikes());
    alert->Appear(true, nullptr);
  } else {
    platform::Log::Error("The pick bonus has no win pop-up; its coins cannot be collected");
  }
  Disappear();
}

void KoLLGBonusGame::Disappear() {
  for (KoLLGBGPickSymbol* tile : pickSymbols) tile->Disappear(nullptr);
  Fade(0, [this] { setActive(false); });
}

void KoLLGBonusGame::ShowLevel() {
  for (KoLLGBGPickSymbol* tile : pickSymbols) tile->SetLevel(level());
  if (levelText)
    levelText->setText("LEVEL " + std::to_string(std::min(level() + 1, maxLevels)) + " / " + std::to_string(maxLevels));
}

void KoLLGBonusGame::ShowMultiplier() {
  if (multiplierLabel) multiplierLabel->setText("X" + std::to_string(multiplier()));
  if (multilierEnable) multilierEnable->SetActive(multiplier() > 1);
}

void KoLLGBonusGame::ShowTotal() {
  if (payoutText) payoutText->setText(std::to_string(totalRewardAmount()));
}

void KoLLGBonusGame::Fade(float alpha, Action done) {
  if (!_canvas) {
    if (done) done();
    return;
  }
  platform::NodeTweens tweens = platform::Tweens(node());
  tweens.Cancel(_fade);
  _fade = tweens.Alpha(alpha, kFadeSeconds).OnComplete(std::move(done));
}

void KoLLGBonusGame::After(float seconds, Action step) {
  platform::Sequences(node()).DelayedCall(seconds, std::move(step));
}

int64_t KoLLGBonusGame::totalBet() const {
  return reels && reels->basePanel ? reels->basePanel->totalBet() : 0;
}

int KoLLGBonusGame::unitBet() const { return reels ? reels->unitBet : 0; }

}  // namespace reelhall
