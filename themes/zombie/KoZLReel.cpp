#include "themes/zombie/KoZLReel.h"

#include "maths/bonus/KoZLGraveLayout.h"
#include "platform/base/Log.h"
#include "themes/farm/KoZLFreeGamePanel.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLBonusGame.h"

namespace reelhall {

int KoZLReel::SettingsForScatter(int count) {
  return KoZLGraveLayout::PicksForScatter(count);
}

void KoZLReel::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  if (!alert) {
    platform::Log::Error("The zombie machine has no grave bonus pop-up; its scatter win starts nothing");
    return;
  }
  alert->setGraveCount(SettingsForScatter(scatterCount));
  alert->Appear(true, nullptr);
}

void KoZLReel::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value || !freeGamePanel) return;
  KoZLFreeGamePanel* panel = zombiePanel();
  const KoZLBonusGame* bonus = bonusGame();
  if (!panel || !bonus) return;
  // The bonus counts multiplier steps from 0; the free games play at one more.
  panel->ShowMultiplier(bonus->tally().freeGameMultiplier());
  panel->setFreeSpins(bonus->freeSpins());
}

std::optional<KoFeatureRecord> KoZLReel::FeatureRecord() const {
  std::optional<KoFeatureRecord> record = KoReels::FeatureRecord();
  if (const auto* panel = dynamic_cast<const KoZLFreeGamePanel*>(freeGamePanel);
      record && panel && record->phase == KoFeatureRecord::Phase::FreeGames)
    record->multiplier = panel->multiplier();
  return record;
}

void KoZLReel::RestoreFreeGame(const KoFeatureRecord& record) {
  KoReels::RestoreFreeGame(record);
  if (KoZLFreeGamePanel* panel = zombiePanel()) panel->ShowMultiplier(record.multiplier);
}

KoZLBonusGame* KoZLReel::bonusGame() const { return alert ? alert->bonusGame : nullptr; }

KoZLFreeGamePanel* KoZLReel::zombiePanel() const {
  auto* panel = dynamic_cast<KoZLFreeGamePanel*>(freeGamePanel);
  if (!panel && freeGamePanel)
    platform::Log::Error("The zombie machine's free-game panel is not a zombie free-game panel; wins are not multiplied");
  return panel;
}

}  // namespace reelhall
