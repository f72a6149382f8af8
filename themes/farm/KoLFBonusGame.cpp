/*
 * Runs the mill bonus from its opening to its win pop-up and keeps the tallies in between.
 * RotationStart spends a mill spin and turns the mill, whose event comes back to RotationEnded;
 * that applies the prizes and lets IsGameOver close the layer when no spins are left. The setters
 * keep each field in step with its label or mark. The mill is heard only while the layer is
 * active, and _running holds off further presses until a turn's prizes are in.
 */
#include "themes/farm/KoLFBonusGame.h"

#include <algorithm>
#include <string>

#include "machine/KoReels.h"
#include "platform/base/Log.h"
#include "themes/farm/KoLFBGMill.h"
#include "themes/farm/KoLFBGReward.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFRowStack.h"

namespace reelhall {

// setActive ignores an unchanged value, so the closed state the layer starts in has to be put on
// the canvas here.
void KoLFBonusGame::Awake() {
  _canvas = node().GetComponent<platform::CanvasGroup>();
  CanvasStatus(_active);
}

// The subscribed lambda captures this, so a layer destroyed while active must take it off the
// mill.
void KoLFBonusGame::OnDestroy() {
  if (mill && _rotationToken) mill->RotatetionEnded.Unsubscribe(_rotationToken);
  _rotationToken = {};
}

void KoLFBonusGame::setCoins(int64_t value) {
  _coins = value;
  if (coinLabel) coinLabel->setText(std::to_string(value));
  if (coinEnable) coinEnable->SetActive(value > 0);
  ArrangeTallies();
}

void KoLFBonusGame::setMulitplier(int value) {
  _mulitplier = value;
  if (multiplierLabel) multiplierLabel->setText("X" + std::to_string(value));
  if (multilierEnable) multilierEnable->SetActive(value > 0);
  ArrangeTallies();
}

void KoLFBonusGame::setFreeSpins(int value) {
  _freeSpins = value;
  if (freeSpinsLabel) freeSpinsLabel->setText(std::to_string(value));
  if (freeSpinsEnable) freeSpinsEnable->SetActive(value > 0);
  ArrangeTallies();
}

void KoLFBonusGame::setMillSpins(int value) {
  if (value == _millSpins) return;
  _millSpins = value;
  if (millSpinLabel) millSpinLabel->setText(std::to_string(value));
}

// The value is the index of the last arrow, so the label adds one: 0 reads as 1 and shows only the
// first arrow.
void KoLFBonusGame::setMillArrows(int value) {
  _millArrows = std::min(value, kMaxMillArrows);
  if (millArrowsLabel) millArrowsLabel->setText(std::to_string(_millArrows + 1));
  if (mill) mill->setMillCount(std::max(_millArrows, 0));
}

void KoLFBonusGame::setExpandWild(bool value) {
  _expandWild = value;
  if (expandWildNode) expandWildNode->SetActive(value);
  ArrangeTallies();
}

void KoLFBonusGame::ArrangeTallies() {
  if (tallyBoard) tallyBoard->Arrange();
}

// The token check keeps a second subscription out, which would apply each prize twice.
void KoLFBonusGame::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  CanvasStatus(value);
  // Prizes are heard only while the layer is up.
  if (!mill) return;
  if (value && !_rotationToken) {
    _rotationToken = mill->RotatetionEnded.Subscribe(
        [this](const std::vector<KoLFBGReward*>& list) { RotationEnded(list); }, this);
  } else if (!value && _rotationToken) {
    mill->RotatetionEnded.Unsubscribe(_rotationToken);
    _rotationToken = {};
  }
}

void KoLFBonusGame::CanvasStatus(bool value) {
  if (!_canvas) return;
  _canvas->setBlocksRaycasts(value);
  _canvas->setInteractable(value);
}

// Coins and expanding wilds are left alone here; the win pop-up's Reset clears them after the
// bonus before.
void KoLFBonusGame::Take(KoLFBonusGameSettings settings) {
  // Only the field: the multiplier shows once a prize raises it.
  _mulitplier = kStartMultiplier;
  setMillSpins(settings.spins);
  setMillArrows(settings.arrows);
  setFreeSpins(settings.freeSpins);
}

void KoLFBonusGame::Appear(KoLFBonusGameSettings settings) {
  Take(settings);
  if (!_active) setActive(true);
  Fade(1, nullptr);
  if (reels) reels->SaveFeature();
}

void KoLFBonusGame::FreeSpinOnly(KoLFBonusGameSettings settings) {
  Take(settings);
  if (alert) alert->Appear(true, nullptr);
}

// The layer stays active, and in front of the machine, until the fade has ended.
void KoLFBonusGame::Disappear(Action callback) {
  Fade(0, [this, callback = std::move(callback)] {
    if (_active) setActive(false);
    if (callback) callback();
  });
}

// Without a canvas the callback runs at once, so Disappear still deactivates the layer.
void KoLFBonusGame::Fade(float alpha, Action done) {
  if (!_canvas) {
    if (done) done();
    return;
  }
  platform::NodeTweens tweens = platform::Tweens(node());
  tweens.Cancel(_fade);
  _fade = tweens.Alpha(alpha, kFadeSeconds).OnComplete(std::move(done));
}

// The spin is spent before the save: starting with 3, the file holds 2 and the chosen slot, and a
// resume collects that slot without charging another spin.
void KoLFBonusGame::RotationStart() {
  if (_running || _millSpins < 1) return;
  _running = true;
  setMillSpins(_millSpins - 1);
  if (!mill) {
    platform::Log::Error("The mill bonus has no mill; the spin collects nothing");
    // An empty result still goes the normal way, which clears _running and lets the bonus finish.
    RotationEnded({});
    return;
  }
  mill->Roate();
  // The slot is chosen: a kill during the turn collects it when the bonus opens again.
  if (reels) reels->SaveFeature();
}

// Prizes come before the game-over check because one of them may add mill spins, and the save
// comes last so that it holds the new tallies.
void KoLFBonusGame::RotationEnded(const std::vector<KoLFBGReward*>& list) {
  for (const KoLFBGReward* prize : list)
    if (prize) RewardForType(prize->type);
  _running = false;
  IsGameOver();
  if (reels) reels->SaveFeature();
}

// The prize is applied to a copy, which is then compared with the fields. Expanding wilds go by
// the prize's effect instead, so the machine's switch is set even if the tally was already on.
void KoLFBonusGame::RewardForType(KoLFBGRewardTypes reward) {
  KoMillTallies now{_coins, _freeSpins, _mulitplier, _millSpins, _millArrows, _expandWild};
  now.Apply(reward);
  // Only what the prize changed, so untouched rows keep their look.
  if (now.coins != _coins) setCoins(now.coins);
  if (now.freeSpins != _freeSpins) setFreeSpins(now.freeSpins);
  if (now.multiplier != _mulitplier) setMulitplier(now.multiplier);
  if (now.millSpins != _millSpins) setMillSpins(now.millSpins);
  if (now.millArrows != _millArrows) setMillArrows(now.millArrows);
  if (EffectOf(reward).expandWild) {
    setExpandWild(true);
    if (reels) reels->setExpandWildSwitch(true);
  }
}

// The pop-up waits a second after the last turn. Cancelling the earlier call first leaves one
// closing pending at most.
void KoLFBonusGame::IsGameOver() {
  if (_millSpins > 0) return;
  const auto close = [this] {
    _gameOver = {};
    Disappear(nullptr);
    if (alert) alert->Appear(true, nullptr);
  };
  platform::NodeSequences sequences = platform::Sequences(node());
  sequences.Cancel(_gameOver);
  _gameOver = sequences.DelayedCall(kAlertDelaySeconds, close);
}

KoFeatureRecord::Mill KoLFBonusGame::tallies() const {
  KoFeatureRecord::Mill now;
  now.coins = _coins;
  now.freeSpins = _freeSpins;
  now.multiplier = _mulitplier;
  now.millSpins = _millSpins;
  now.millArrows = _millArrows;
  now.expandWild = _expandWild;
  if (mill && mill->turning()) now.turn = mill->stopIdx();
  now.winPopUp = alert && alert->active();
  return now;
}

// Mirrors what Take sets, including the arrow cap, without touching the layer; a change to one
// must be made in the other.
KoFeatureRecord::Mill KoLFBonusGame::TalliesOnAppear(KoLFBonusGameSettings settings) const {
  KoFeatureRecord::Mill start = tallies();
  start.multiplier = kStartMultiplier;
  start.millSpins = settings.spins;
  start.millArrows = std::min(settings.arrows, kMaxMillArrows);
  start.freeSpins = settings.freeSpins;
  start.winPopUp = false;
  return start;
}

// Both checks come before the first setter, so a refused record leaves the tallies as they were. A
// turn cannot go with an open win pop-up, and its slot must exist on this wheel.
bool KoLFBonusGame::Resume(const KoFeatureRecord::Mill& saved) {
  if (saved.millArrows > kMaxMillArrows) return false;
  if (saved.turn && (saved.winPopUp || !mill || *saved.turn >= static_cast<int>(mill->rewards.size()))) return false;
  setCoins(saved.coins);
  setFreeSpins(saved.freeSpins);
  setMillSpins(saved.millSpins);
  setMillArrows(saved.millArrows);
  setExpandWild(saved.expandWild);
  // The starting x1 shows no label, as when the bonus opens.
  if (saved.multiplier == kStartMultiplier)
    _mulitplier = saved.multiplier;
  else
    setMulitplier(saved.multiplier);
  // A mill with nothing left to turn would close on its win pop-up at once.
  if (saved.winPopUp || (saved.millSpins == 0 && !saved.turn)) {
    // The pop-up reads its prizes from this object, so the tallies must be restored by now; the
    // mill layer itself stays closed.
    if (alert) alert->Appear(true, nullptr);
    return true;
  }
  // Must come before StopAt, which tells the prizes during the call: without the subscription made
  // here they would be lost.
  if (!_active) setActive(true);
  Fade(1, nullptr);
  if (saved.turn) {
    // RotationEnded clears this within StopAt. With 0 spins saved, it also schedules the win
    // pop-up, unless the slot's prize adds spins.
    _running = true;
    mill->StopAt(*saved.turn);
  }
  return true;
}

}  // namespace reelhall
