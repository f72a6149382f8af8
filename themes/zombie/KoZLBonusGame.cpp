#include "themes/zombie/KoZLBonusGame.h"

#include <string>

#include "platform/Ease.h"
#include "themes/zombie/KoZLBGGrave.h"
#include "themes/zombie/KoZLBGWinAlert.h"

namespace reelhall {

void KoZLBonusGame::Awake() {
  _canvas = node().GetComponent<platform::CanvasGroup>();
  setEnable(false);
}

void KoZLBonusGame::OnEnable() { Listen(true); }
void KoZLBonusGame::OnDisable() { Listen(false); }
void KoZLBonusGame::OnDestroy() { Listen(false); }

void KoZLBonusGame::Listen(bool on) {
  if (on && _tokens.empty()) {
    for (KoZLBGGrave* grave : graves)
      _tokens.push_back(grave->ValueChangedEvent.Subscribe([this](KoZLBGRewardTypes t) { ValueChanged(t); }, this));
  } else if (!on) {
    for (size_t i = 0; i < _tokens.size() && i < graves.size(); ++i) graves[i]->ValueChangedEvent.Unsubscribe(_tokens[i]);
    _tokens.clear();
  }
}

void KoZLBonusGame::setSelect(int value) {
  const bool changed = value != _select;
  _select = value;
  if (selectCount) selectCount->setText(kGravesLeft + std::to_string(value));
  if (changed && value == 0) GameOver();
}

void KoZLBonusGame::setEnable(bool value) {
  _enable = value;
  if (!_canvas) return;
  _canvas->setInteractable(value);
  // The field shuts the machine behind it out for as long as it is on the screen.
  _canvas->setBlocksRaycasts(_shown);
}

void KoZLBonusGame::Appear(int count) {
  _tally = KoZLGraveTally{};
  _shown = true;
  setSelect(count);
  setEnable(false);
  Move(true).OnComplete([this] { setEnable(true); });
}

void KoZLBonusGame::ValueChanged(KoZLBGRewardTypes rewardType) {
  if (_select < 1) return;
  _tally.Apply(rewardType);
  setSelect(_select - 1);
}

void KoZLBonusGame::GameOver() {
  setEnable(false);
  platform::NodeSequences sequences = platform::Sequences(node());
  sequences.Cancel(_alarm);
  _alarm = sequences.DelayedCall(kAlarmDelaySeconds, [this] {
    _alarm = {};
    ShowAlarm();
  }).id();
}

void KoZLBonusGame::ShowAlarm() {
  if (alert) alert->Appear(true, nullptr);
  Disappear();
}

void KoZLBonusGame::Disappear() {
  for (KoZLBGGrave* grave : graves) grave->Disappear();
  Move(false).OnComplete([this] {
    _shown = false;
    setEnable(false);
  });
}

platform::Tween KoZLBonusGame::Move(bool value) {
  if (!game || !hud) return platform::Tween::Finished();
  const float gameHeight = game->sizeDelta().y, hudHeight = hud->sizeDelta().y;
  platform::Tweens(*hud)
      .MoveAnchored({hud->anchoredPosition().x, value ? -hudHeight : 0.0f}, kMoveSeconds)
      .SetEase(platform::Ease::InOutSine);
  return platform::Tweens(*game)
      .MoveAnchored({game->anchoredPosition().x, value ? -gameHeight : 0.0f}, kMoveSeconds)
      .SetEase(platform::Ease::InOutSine);
}

}  // namespace reelhall
