#include "themes/classic_seven/KoCSReels.h"

#include <algorithm>

#include "panels/KoBottomPanel.h"
#include "panels/gamble/KoZLGamble.h"
#include "platform/base/Log.h"
#include "themes/classic_seven/KoCSFreeGamePanel.h"
#include "themes/classic_seven/KoCSWinAlert.h"

namespace reelhall {

KoCSBonusGameSettings KoCSReels::SettingsForScatter(int count) { return KoCSBonusGameSettings::ForScatter(count); }

void KoCSReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  _settings = SettingsForScatter(scatterCount);
  if (!alert) {
    platform::Log::Error("The classic-seven machine has no free-game pop-up; its scatter win starts nothing");
    return;
  }
  alert->Appear(true, _settings, nullptr);
  SaveFeature();
}

void KoCSReels::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value) return;
  // The win that started the free games is not gambled once they have begun.
  if (auto* panel = dynamic_cast<KoCSBottomPanel*>(basePanel)) panel->SetShowGamble(false, false);
  KoCSFreeGamePanel* panel = csPanel();
  if (!panel) return;
  if (const std::optional<int64_t> bet = freeGameBet()) panel->setTotalBet(*bet);
  panel->ShowMultiplier(_settings.multiplier);
  panel->setFreeSpins(_settings.freeSpins);
}

std::optional<KoFeatureRecord> KoCSReels::FeatureRecord() const {
  std::optional<KoFeatureRecord> record = KoReels::FeatureRecord();
  if (record && record->phase == KoFeatureRecord::Phase::FreeGames)
    if (const auto* panel = dynamic_cast<const KoCSFreeGamePanel*>(freeGamePanel)) record->multiplier = panel->multiplier();
  if (record) return record;
  // From the pop-up that announces them, the free games are the player's: a kill before its
  // collect opens the machine straight into them.
  if (!freeGame() && alert && alert->active() && alert->settings().freeSpins > 0) {
    record.emplace();
    record->phase = KoFeatureRecord::Phase::FreeGames;
    record->freeSpins = alert->settings().freeSpins;
    record->multiplier = alert->settings().multiplier;
    record->totalBet = basePanel ? basePanel->totalBet() : 0;
    record->expandWild = expandWildSwitch();
    return record;
  }
  if (!gamble || gamble->unpaidStake() <= 0) return record;
  // The stake left the balance when the gamble opened: until it is lost or paid it waits in the
  // file as a reward to collect.
  record.emplace();
  record->phase = KoFeatureRecord::Phase::Collect;
  record->win = gamble->unpaidStake();
  record->expandWild = expandWildSwitch();
  return record;
}

void KoCSReels::RestoreFreeGame(const KoFeatureRecord& record) {
  KoReels::RestoreFreeGame(record);
  KoCSFreeGamePanel* panel = csPanel();
  if (!panel) return;
  panel->setTotalBet(record.totalBet);
  panel->ShowMultiplier(record.multiplier);
}

KoCSFreeGamePanel* KoCSReels::csPanel() const {
  auto* panel = dynamic_cast<KoCSFreeGamePanel*>(freeGamePanel);
  if (!panel && freeGamePanel)
    platform::Log::Error("The classic-seven machine's free-game panel is not its own; wins are not multiplied");
  return panel;
}

}  // namespace reelhall
