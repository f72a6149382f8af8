/*
 * Runs the pick bonus as a chain of timed steps around a KoPickBonusRound. Appear starts the round
 * and fades the layer in, RandomizeAndAppear deals a level, and a tile's event reaches
 * ToggleValueChanged, which leads on to NextLevel after a prize or to GameOver and the win pop-up
 * once the strikes are full. _dealt and _levelWon mark the place in that chain: Snapshot reads
 * them and Resume re-enters the chain by what was recorded, so a step sets them before it calls
 * Save.
 */
#include "themes/gems/KoLLGBonusGame.h"

#include <algorithm>
#include <string>

#include "machine/KoMachinePorts.h"
#include "machine/KoReels.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "themes/gems/KoLLGBGPickSymbol.h"
#include "themes/gems/KoLLGBSWinAlert.h"
#include "panels/KoStrikeBox.h"

namespace reelhall {

void KoLLGBonusGame::Awake() {
  _canvas = node().GetComponent<platform::CanvasGroup>();
  // The number of boxes is the round's strike limit, so StrikeBox must be set before this runs;
  // without it the limit stays 3.
  if (StrikeBox) _round = KoPickBonusRound(StrikeBox->Count());
  setEnable(false);
}

void KoLLGBonusGame::OnDestroy() {
  // Only the subscriptions: the game stays as it stood, so that the machine's feature file,
  // written as the screen goes, still holds it.
  UnsubscribeTiles();
}

void KoLLGBonusGame::UnsubscribeTiles() {
  // Tokens match tiles by index, so pickSymbols must keep its order while the layer is up.
  for (size_t i = 0; i < _tileTokens.size() && i < pickSymbols.size(); ++i)
    pickSymbols[i]->ValueChangedEvent.Unsubscribe(_tileTokens[i]);
  _tileTokens.clear();
}

void KoLLGBonusGame::setEnable(bool value) {
  _enable = value;
  if (!_canvas) return;
  _canvas->setBlocksRaycasts(value);
  _canvas->setInteractable(value);
}

void KoLLGBonusGame::setActive(bool value) {
  // A repeated true would subscribe each tile twice, and one press would then count as two picks.
  if (value == _active) return;
  _active = value;
  if (value) {
    for (KoLLGBGPickSymbol* tile : pickSymbols)
      _tileTokens.push_back(tile->ValueChangedEvent.Subscribe([this](int64_t v) { ToggleValueChanged(v); }, this));
  } else {
    UnsubscribeTiles();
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
  // Cleared before Save, so the record shows a started game with no tiles, which Resume answers
  // with a fresh deal.
  _dealt = _levelWon = false;
  Save();
  FadeInThen([this] { RandomizeAndAppear(); });
}

void KoLLGBonusGame::FadeInThen(Action then) {
  // The tiles are heard from the start of the fade, but setEnable(true) comes only at its end;
  // until then ToggleValueChanged drops what it hears.
  setActive(true);
  Fade(1, [this, then = std::move(then)] {
    setEnable(true);
    then();
  });
}

void KoLLGBonusGame::RandomizeAndAppear() {
  After(kDealDelaySeconds, [this] {
    // The bet is read as each level is dealt.
    const KoPickBonusRules::Row dealt = KoPickBonusRules::Deal(level(), platform::Random::Global());
    const size_t tiles = std::min(pickSymbols.size(), dealt.size());
    for (size_t i = 0; i < tiles; ++i) {
      // The tile keeps the scaled coins, and Snapshot records them, so a resumed level shows the
      // same values whatever the bet is by then.
      pickSymbols[i]->pickValue = KoPickBonusRules::Scaled(multiplier(), dealt[i], totalBet(), unitBet());
      pickSymbols[i]->Appear();
    }
    // Set only after each tile has its value, because Snapshot copies the tiles as soon as this is
    // true.
    _dealt = true;
    Save();
  });
}

void KoLLGBonusGame::ToggleValueChanged(int64_t rewardAmount) {
  if (!_enable || _round.finished()) return;
  const KoPickBonusRound::PickResult result = _round.Pick(rewardAmount);
  if (StrikeBox && result != KoPickBonusRound::PickResult::Prize) StrikeBox->setStrikedBoxes(strikes());
  _levelWon = result == KoPickBonusRound::PickResult::Prize;
  Save();
  // A strike that leaves a box free ends here: no timer starts, and the other tiles still take
  // presses.
  if (result == KoPickBonusRound::PickResult::Strike) return;
  // The layer itself stays enabled, so this is what stops a second pick until Appear opens the
  // tiles again. The other values turn over after 1 second and the next step comes at 3, which
  // leaves about 2 seconds to read them.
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
  // The tiles fade in 0.2 seconds, well inside this 0.5; RandomizeAndAppear waits another 0.5, so
  // a new level is dealt about a second after the old one leaves.
  After(kDealDelaySeconds, [this] {
    const bool more = _round.NextLevel();
    _dealt = _levelWon = false;
    ShowLevel();
    Save();
    if (more)
      RandomizeAndAppear();
    else
      GameOver();
  });
}

void KoLLGBonusGame::GameOver() {
  setEnable(false);
  // Finish adds the strike bonus, so it must come before the total is shown and saved.
  _round.Finish(totalBet(), unitBet());
  ShowTotal();
  Save();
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
  // The layer stays active until the fade ends, so it keeps its place in front and Appear refuses
  // a new game until then.
  Fade(0, [this] { setActive(false); });
}

void KoLLGBonusGame::ShowLevel() {
  for (KoLLGBGPickSymbol* tile : pickSymbols) tile->SetLevel(level());
  // After the last level level() is 10, and the min keeps the caption at LEVEL 10 / 10 instead of
  // 11.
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
    // Without a canvas the next step runs at once; otherwise the game would stop at its first
    // fade.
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

void KoLLGBonusGame::Save() {
  if (reels) reels->SaveFeature();
}

KoFeatureRecord::Pick KoLLGBonusGame::Snapshot() const {
  KoFeatureRecord::Pick now;
  now.multiplier = multiplier();
  now.level = level();
  now.strikes = strikes();
  now.coins = totalRewardAmount();
  now.levelWon = _levelWon;
  now.winPopUp = _round.finished();
  // Tiles are recorded only while a level is on the board. Values 200, 0, 50, 0 with the second
  // tile struck give tiles {200, 0, 50, 0} and picked {1}; between levels both lists stay empty.
  if (_dealt && !now.winPopUp) {
    const size_t tiles = std::min(pickSymbols.size(), static_cast<size_t>(maxNumOptions));
    for (size_t i = 0; i < tiles; ++i) {
      now.tiles.push_back(pickSymbols[i]->pickValue);
      if (pickSymbols[i]->enable()) now.picked.push_back(static_cast<int>(i));
    }
  }
  return now;
}

KoFeatureRecord::Pick KoLLGBonusGame::SnapshotOnAppear(KoLLGBonusGameSettings settings) {
  KoFeatureRecord::Pick start;
  start.multiplier = settings.payMultiplier;
  return start;
}

bool KoLLGBonusGame::Resume(const KoFeatureRecord::Pick& saved) {
  if (_active) return false;
  const size_t tiles = std::min(pickSymbols.size(), static_cast<size_t>(maxNumOptions));
  // The record is checked before any tile or text changes, so a refused one leaves the board as it
  // was. Picked indexes must fall within the saved tiles, so a record with picks but no tiles is
  // refused too.
  if (!saved.tiles.empty() && saved.tiles.size() != tiles) return false;
  for (int index : saved.picked)
    if (index < 0 || static_cast<size_t>(index) >= saved.tiles.size()) return false;
  const bool over = saved.winPopUp;
  if (!_round.Resume(saved.multiplier, saved.level, saved.strikes, saved.coins, over)) return false;
  if (StrikeBox) StrikeBox->setStrikedBoxes(saved.strikes);
  ShowLevel();
  ShowMultiplier();
  ShowTotal();
  if (over) {
    ShowAlarm();
    return true;
  }
  _levelWon = saved.levelWon;
  // ToggleValueChanged saves before its timers run, so a game cut short in those 3 seconds has its
  // prize or full row on record but not the step that follows. That step is taken here, straight
  // after the fade.
  const bool struckOut = StrikeBox && saved.strikes >= StrikeBox->Count();
  if (saved.levelWon || struckOut) {
    FadeInThen([this, struckOut] {
      if (struckOut)
        GameOver();
      else
        NextLevel();
    });
    return true;
  }
  // No tiles means the game stopped before a deal; a level of 10 means every level was played and
  // only the ending is left.
  if (saved.tiles.empty() || saved.level >= maxLevels) {
    FadeInThen([this] {
      if (level() >= maxLevels)
        GameOver();
      else
        RandomizeAndAppear();
    });
    return true;
  }
  // The level as it was dealt, the strikes found on it turned over again.
  for (size_t i = 0; i < tiles; ++i) {
    pickSymbols[i]->pickValue = saved.tiles[i];
    pickSymbols[i]->Appear();
  }
  for (int index : saved.picked) {
    // Appear has just cleared the toggle and the text, so this must follow it. The round already
    // holds these strikes from its own Resume, and marking the toggle silently keeps them from
    // being counted again.
    pickSymbols[static_cast<size_t>(index)]->setEnable(true);
    pickSymbols[static_cast<size_t>(index)]->RevealValue(true);
  }
  _dealt = true;
  FadeInThen([] {});
  return true;
}

int64_t KoLLGBonusGame::totalBet() const {
  return reels && reels->basePanel ? reels->basePanel->totalBet() : 0;
}

int KoLLGBonusGame::unitBet() const { return reels ? reels->unitBet : 0; }

}  // namespace reelhall
