#include "themes/moon/KoSBWMReels.h"

#include <algorithm>
#include <limits>

#include "machine/KoReel.h"
#include "panels/KoStrikeBox.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/base/Log.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/moon/KoSBWMBGStartAlert.h"
#include "themes/moon/KoSBWMSymbol.h"

namespace reelhall {

namespace {

bool IsMoon(KoSymbolType type) { return type == KoSymbolType::SymbolFreeSpin_S_1; }

bool HasMoonScatter(const KoPaylineList& paylines) {
  return std::any_of(paylines.begin(), paylines.end(), [](const auto& p) {
    return p && p->type == KoSymbolType::SymbolFreeSpin_S_1 && dynamic_cast<const KoScatterPlayLine*>(p.get());
  });
}

int64_t AddHeld(int64_t a, int64_t b) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  return a > kMax - b ? kMax : a + b;
}

}  // namespace

KoSBWMSymbol* KoSBWMReels::MoonAt(int column, int row) const {
  KoReel* reel = reels[static_cast<size_t>(column)];
  auto* symbol = reel ? dynamic_cast<KoSBWMSymbol*>((*reel)[row]) : nullptr;
  return symbol && IsMoon(symbol->type()) ? symbol : nullptr;
}

int64_t KoSBWMReels::NewMoonsWorth() const {
  const auto line = static_cast<int64_t>(lineBet);
  int64_t worth = 0;
  for (size_t c = 0; c < reels.size(); ++c) {
    if (!reels[c]) continue;
    // The spare row above the view is never paid.
    for (int row = 0; row <= reels[c]->count() - 2; ++row) {
      if (stickingSymbols.contains({static_cast<int>(c), row})) continue;
      if (const KoSBWMSymbol* moon = MoonAt(static_cast<int>(c), row))
        worth = AddHeld(worth, static_cast<int64_t>(moon->winMoonAmount()) * line);
    }
  }
  return worth;
}

void KoSBWMReels::StickMoons() {
  KoReels::StickSymbols(false);
  // A stuck copy draws a value of its own when it takes the moon type; it must show the one its
  // moon was paid with.
  for (auto& [cell, stuck] : stickingSymbols) {
    auto* copy = dynamic_cast<KoSBWMSymbol*>(stuck);
    KoReel* reel = reels[static_cast<size_t>(cell.first)];
    auto* under = reel ? dynamic_cast<KoSBWMSymbol*>((*reel)[cell.second]) : nullptr;
    if (copy && under) copy->setWinMoonAmount(under->winMoonAmount());
  }
}

void KoSBWMReels::StickSymbols(bool checkFreeGame) {
  if (checkFreeGame && !freeGame()) return;
  if (!freeGame()) {
    // The trigger: its moons were paid with the spin's win.
    StickMoons();
    return;
  }
  // A bonus spin: every new moon pays into the free-game win, then sticks.
  const int64_t worth = NewMoonsWorth();
  if (freeGamePanel && worth > 0) freeGamePanel->AddWin(worth);
  // New moons keep the value they were paid with; the stuck ones keep theirs.
  std::vector<std::pair<std::pair<int, int>, int>> fresh;
  for (size_t c = 0; c < reels.size(); ++c) {
    if (!reels[c]) continue;
    for (int row = 0; row <= reels[c]->count() - 2; ++row) {
      if (stickingSymbols.contains({static_cast<int>(c), row})) continue;
      if (const KoSBWMSymbol* moon = MoonAt(static_cast<int>(c), row))
        fresh.push_back({{static_cast<int>(c), row}, moon->winMoonAmount()});
    }
  }
  std::map<std::pair<int, int>, int> kept;
  for (const auto& [cell, stuck] : stickingSymbols)
    if (const auto* copy = dynamic_cast<const KoSBWMSymbol*>(stuck)) kept[cell] = copy->winMoonAmount();
  KoReels::StickSymbols(false);
  for (const auto& [cell, value] : fresh) kept[cell] = value;
  for (auto& [cell, stuck] : stickingSymbols) {
    const auto found = kept.find(cell);
    if (found == kept.end()) continue;
    if (auto* copy = dynamic_cast<KoSBWMSymbol*>(stuck)) copy->setWinMoonAmount(found->second);
    KoReel* reel = reels[static_cast<size_t>(cell.first)];
    if (auto* under = reel ? dynamic_cast<KoSBWMSymbol*>((*reel)[cell.second]) : nullptr)
      under->setWinMoonAmount(found->second);
  }
  // Every bonus spin counts, whatever the evaluator found.
  if (_bonusRunning) SettingsForScatter(moonCount(), KoSymbolType::SymbolFreeSpin_S_1);
}

int64_t KoSBWMReels::WinAmount(const KoPaylineList& paylines) {
  if (freeGame()) {
    // Only moons count in the bonus, and they were paid as they stuck.
    return 0;
  }
  const int64_t lines = KoReels::WinAmount(paylines);
  // The moons of a trigger pay with the spin's win: one write, one credit.
  return HasMoonScatter(paylines) ? AddHeld(lines, NewMoonsWorth()) : lines;
}

int64_t KoSBWMReels::CalculateResult(const KoPaylineList& paylines) {
  if (!freeGame() || simulation()) return KoReels::CalculateResult(paylines);
  // No presentation runs during the bonus: the next free spin follows the pause.
  engine()->sequences().DelayedCall(&node(), timings.reelPauseDelay, [this] { FreeGameAutoSpin(); });
  return 0;
}

void KoSBWMReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  if (!IsMoon(symbolType)) {
    // No bonus belongs to it: the win has been paid, and the machine plays on.
    platform::Log::Info("Moon machine: a scatter of " + std::to_string(scatterCount) + " " +
                        ToString(symbolType) + " starts no bonus");
    return;
  }
  if (freeGame()) return;
  KoReels::ScatterEvent(scatterCount, symbolType);
  StickSymbols(false);
  if (alert) alert->settings = SettingsForScatter(scatterCount, symbolType);
  _armed = true;
  setEnable(false);
  platform::SequenceRunner& sequences = engine()->sequences();
  sequences.Cancel(_trigger);
  _trigger = sequences.DelayedCall(&node(), kTriggerSeconds, [this] { ArmBonus(); });
}

void KoSBWMReels::ArmBonus() {
  _trigger = {};
  _rules.Start(moonCount());
  ShowBonusLook(true);
  if (freeGamePanel) freeGamePanel->setFreeSpins(KoMoonBonusRules::kBonusSpins);
  TintReels(true);
  if (StrikeBox) StrikeBox->setStrikedBoxes(0);
  if (moonGameFinishText) moonGameFinishText->node().SetActive(false);
  if (alert)
    alert->FreeSpinGame();
  else
    platform::Log::Error("The moon machine has no bonus pop-up; its bonus starts at once");
  setEnable(true);
  if (!alert) setFreeGame(true);
}

KoSBWMBonusGameSettings KoSBWMReels::SettingsForScatter(int, KoSymbolType symbolType) {
  if (freeGame() && IsMoon(symbolType) && _bonusRunning) {
    const KoMoonBonusRules::SpinOutcome outcome = _rules.AfterSpin(moonCount());
    if (outcome.struck && StrikeBox) StrikeBox->setStrikedBoxes(_rules.strikesUsed());
    if (outcome.ends) EndGame();
  }
  return KoSBWMBonusGameSettings::Zero;
}

void KoSBWMReels::EndGame() {
  if (freeGamePanel) freeGamePanel->setFreeSpins(0);
  const KoMoonFinish finish = KoMoonBonusRules::FinishFor(moonCount());
  if (moonGameFinishText) {
    moonGameFinishText->setText(std::string(finish.text));
    moonGameFinishText->node().SetActive(true);
  }
  const int64_t bonus = KoMoonBonusRules::FinishBonus(moonCount(), baseTotalBet());
  if (bonus > 0 && freeGamePanel) freeGamePanel->AddWin(bonus);
  platform::Log::Info("Moon bonus over with " + std::to_string(moonCount()) + " moons: " + std::string(finish.text));
}

int64_t KoSBWMReels::baseTotalBet() const {
  if (const std::optional<int64_t> bet = freeGameBet()) return *bet;
  return basePanel ? basePanel->totalBet() : 0;
}

void KoSBWMReels::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value) return;
  _armed = false;
  _bonusRunning = true;
  if (auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel)) panel->setTotalBet(baseTotalBet());
}

void KoSBWMReels::EndFreeGame() {
  _bonusRunning = false;
  if (Background) Background->setSprite(BackgroundMain);
  if (ReelsBackground) ReelsBackground->setSprite(ReelsBackgroundMain);
  TintReels(false);
  KoReels::EndFreeGame();
  // The strikes and the finishing text stay behind the closing reward until it is collected.
  if (!popUps || !engine()) {
    ShowBonusLook(false);
    return;
  }
  engine()->sequences().Start(&node()).WaitUntil([this] { return !popUps->popUpWaiting(); }).Then([this] {
    if (!moonBonus()) ShowBonusLook(false);
  });
}

void KoSBWMReels::RestoreFreeGame(const KoFeatureRecord& record) {
  KoReels::RestoreFreeGame(record);
  // The strikes of a bonus cut short are not kept: it goes on with all five.
  _bonusRunning = true;
  _rules.Start(moonCount());
  ShowBonusLook(true);
  TintReels(true);
  if (StrikeBox) StrikeBox->setStrikedBoxes(0);
  if (moonGameFinishText) moonGameFinishText->node().SetActive(false);
  if (auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel)) panel->setTotalBet(record.totalBet);
}

void KoSBWMReels::ShowBonusLook(bool bonus) {
  if (Background) Background->setSprite(bonus ? BackgroundBonus : BackgroundMain);
  if (ReelsBackground) ReelsBackground->setSprite(bonus ? ReelsBackgroundBonus : ReelsBackgroundMain);
  if (bonusOverlay) bonusOverlay->SetActive(bonus);
}

void KoSBWMReels::TintReels(bool bonus) {
  for (KoReel* reel : reels) {
    if (!reel) continue;
    for (int row = 0; row < reel->count(); ++row) {
      if (KoSymbol* symbol = (*reel)[row])
        symbol->SetSymbolColor(bonus && !IsMoon(symbol->type()) ? KoSBWMSymbol::kGrey : KoSBWMSymbol::kWhite);
    }
  }
}

}  // namespace reelhall
