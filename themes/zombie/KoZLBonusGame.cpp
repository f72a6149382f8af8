/*
 * Runs the grave bonus from the field sliding in to the win pop-up. Each opened grave reports its
 * prize to ValueChanged, which adds it to the tally, records the grave, lowers the count and has
 * the reels save. A count that reaches zero locks the field and, after a delay, shows the pop-up
 * while the field slides out. Resume rebuilds the same state from a saved record, and the record
 * is kept until Finish, which the win pop-up calls once the prizes are handed over.
 */
#include "themes/zombie/KoZLBonusGame.h"

#include <string>

#include "machine/KoReels.h"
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
  // The token check keeps a repeated enable from subscribing twice, which would count each prize
  // double.
  if (on && _tokens.empty()) {
    for (size_t g = 0; g < graves.size(); ++g) {
      const int index = static_cast<int>(g);
      _tokens.push_back(graves[g]->ValueChangedEvent.Subscribe(
          [this, index](KoZLBGRewardTypes t) { ValueChanged(index, t); }, this));
    }
  } else if (!on) {
    for (size_t i = 0; i < _tokens.size() && i < graves.size(); ++i) graves[i]->ValueChangedEvent.Unsubscribe(_tokens[i]);
    _tokens.clear();
  }
}

void KoZLBonusGame::setSelect(int value) {
  const bool changed = value != _select;
  _select = value;
  if (selectCount) selectCount->setText(kGravesLeft + std::to_string(value));
  // Only a change to zero ends the game, so setting zero again does not start a second countdown
  // to the pop-up.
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
  _graves = count;
  _opened.clear();
  _underWay = true;
  _coinsPaid = false;
  _shown = true;
  setSelect(count);
  // Called after _shown is set: the field already blocks presses on the machine behind it, but
  // takes none itself until it has slid in.
  setEnable(false);
  Move(true).OnComplete([this] { setEnable(true); });
}

void KoZLBonusGame::ValueChanged(int grave, KoZLBGRewardTypes rewardType) {
  // A grave tapped after the last allowed one still raises its hand, but its prize is not counted.
  if (_select < 1) return;
  _tally.Apply(rewardType);
  _opened.push_back({grave, std::string(GraveRewardName(rewardType))});
  // The prize is in the tally and the list before the count drops, since reaching zero leads to
  // the pop-up that reads them; the save then holds this grave too.
  setSelect(_select - 1);
  if (reels) reels->SaveFeature();
}

std::optional<KoFeatureRecord::Grave> KoZLBonusGame::Snapshot() const {
  if (!_underWay) return std::nullopt;
  return KoFeatureRecord::Grave{_graves, _opened, _coinsPaid};
}

std::optional<KoZLGraveTally> KoZLBonusGame::TallyOf(const KoFeatureRecord::Grave& saved) const {
  KoZLGraveTally tally;
  std::vector<bool> seen(graves.size(), false);
  for (const KoFeatureRecord::Grave::Opened& opened : saved.opened) {
    const std::optional<KoZLBGRewardTypes> prize = GraveRewardFromName(opened.prize);
    if (!prize || opened.grave < 0 || static_cast<size_t>(opened.grave) >= graves.size()) return std::nullopt;
    if (seen[static_cast<size_t>(opened.grave)]) return std::nullopt;
    seen[static_cast<size_t>(opened.grave)] = true;
    tally.Apply(*prize);
  }
  return tally;
}

bool KoZLBonusGame::Resume(const KoFeatureRecord::Grave& saved) {
  const int opened = static_cast<int>(saved.opened.size());
  if (_underWay || opened > saved.graves || saved.graves < 1) return false;
  // Coins are paid from the win pop-up, which comes after the last grave, so a paid record with
  // graves still to open is refused.
  if (saved.coinsPaid && opened != saved.graves) return false;
  // The whole record is checked before any member changes, so a refusal leaves the bonus as it
  // was. It also makes the later unchecked lookups of prize names and grave indices valid.
  const std::optional<KoZLGraveTally> tally = TallyOf(saved);
  if (!tally) return false;
  _tally = *tally;
  _graves = saved.graves;
  _opened = saved.opened;
  _underWay = true;
  _coinsPaid = saved.coinsPaid;
  if (opened == saved.graves) {
    // Every allowed grave is open: what is left is the win pop-up (or, paid, the free games).
    _select = 0;
    if (!_coinsPaid && alert) alert->Appear(true, nullptr);
    return true;
  }
  _shown = true;
  // Open and out of reach, whether or not a hand can show the prize: no grave pays twice.
  for (const KoFeatureRecord::Grave::Opened& o : saved.opened)
    graves[static_cast<size_t>(o.grave)]->Reopen(handFor ? handFor(*GraveRewardFromName(o.prize), o.grave)
                                                         : platform::Template{});
  // With 5 graves allowed and 3 opened, the count resumes at 2; it is at least 1 here, so this
  // cannot end the game.
  setSelect(saved.graves - opened);
  setEnable(false);
  Move(true).OnComplete([this] { setEnable(true); });
  return true;
}

// The tally is left alone and stays readable until the next Appear or Resume replaces it.
void KoZLBonusGame::Finish() {
  _underWay = false;
  _coinsPaid = false;
  _opened.clear();
}

void KoZLBonusGame::GameOver() {
  setEnable(false);
  platform::NodeSequences sequences = platform::Sequences(node());
  // Drops a countdown already running, so the pop-up comes once.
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
    // Cleared before setEnable, which passes _shown on to the canvas: in this order the machine
    // behind takes presses again.
    _shown = false;
    setEnable(false);
  });
}

platform::Tween KoZLBonusGame::Move(bool value) {
  if (!game || !hud) return platform::Tween::Finished();
  // Each part travels its own height: a field 720 high goes from y 0 to -720 and a bar 90 high
  // from 0 to -90, and back to 0 on the way out.
  const float gameHeight = game->sizeDelta().y, hudHeight = hud->sizeDelta().y;
  platform::Tweens(*hud)
      .MoveAnchored({hud->anchoredPosition().x, value ? -hudHeight : 0.0f}, kMoveSeconds)
      .SetEase(platform::Ease::InOutSine);
  // Only the field's tween is returned; the bar's has the same length, so its end stands for both.
  return platform::Tweens(*game)
      .MoveAnchored({game->anchoredPosition().x, value ? -gameHeight : 0.0f}, kMoveSeconds)
      .SetEase(platform::Ease::InOutSine);
}

}  // namespace reelhall
