/*
 * Carries a scatter win into the pick bonus: ScatterEvent stores the prize settings on the start
 * pop-up, shows it and saves the feature. FeatureRecord turns whichever stage is on screen into a
 * record, and ResumeFeature hands such a record back to the bonus game. The start pop-up is the
 * only way to the bonus game, so with no pop-up set there is no pick to record or resume.
 */
#include "themes/gems/KoLLGReels.h"

#include "maths/bonus/KoPickBonusRules.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/gems/KoLLGBGStartAlert.h"
#include "themes/gems/KoLLGBSWinAlert.h"
#include "themes/gems/KoLLGBonusGame.h"

namespace reelhall {

KoLLGBonusGameSettings KoLLGReels::SettingsForScatter(int count, KoSymbolType symbolType) {
  return KoLLGBonusGameSettings(KoPickBonusRules::PayMultiplierForScatter(count, symbolType));
}

void KoLLGReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  if (!alert) {
    platform::Log::Error("The gems machine has no pick bonus pop-up; its scatter win starts nothing");
    return;
  }
  // The settings must be in place before the save: while only the start pop-up is up,
  // FeatureRecord builds the pick from them.
  alert->settings = SettingsForScatter(scatterCount, symbolType);
  alert->Appear(true, nullptr);
  SaveFeature();
}

void KoLLGReels::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value || !freeGamePanel) return;
  auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel);
  if (!panel) {
    platform::Log::Error("The gems machine's free-game panel shows no bet: it is not a farm free-game panel");
    return;
  }
  // With no free-game bet known, the panel keeps the total it already shows.
  if (const std::optional<int64_t> bet = freeGameBet()) panel->setTotalBet(*bet);
}

std::optional<KoFeatureRecord> KoLLGReels::FeatureRecord() const {
  std::optional<KoFeatureRecord> record = KoReels::FeatureRecord();
  // A record from the base class comes first; the pick is looked at only when there is none.
  if (record) return record;
  const KoLLGBonusGame* bonus = bonusGame();
  if (!bonus) return std::nullopt;
  // The game also counts as shown while its own pop-up is up, so its live state is recorded then
  // and not a fresh snapshot.
  const bool gameShown = bonus->active() || (bonus->alert && bonus->alert->active());
  // alert needs no null check here, because bonusGame() gives a game only through a set alert.
  if (!gameShown && !alert->active()) return std::nullopt;
  record.emplace();
  record->phase = KoFeatureRecord::Phase::Pick;
  record->expandWild = expandWildSwitch();
  record->pick = gameShown ? bonus->Snapshot() : KoLLGBonusGame::SnapshotOnAppear(alert->settings);
  return record;
}

bool KoLLGReels::ResumeFeature(const KoFeatureRecord& record) {
  if (record.phase != KoFeatureRecord::Phase::Pick) return KoReels::ResumeFeature(record);
  KoLLGBonusGame* bonus = bonusGame();
  if (!bonus || !record.pick || !bonus->Resume(*record.pick)) return false;
  // Levels are stored from 0 and logged from 1, so a stored level 2 reads as level 3.
  platform::Log::Info("The pick bonus of the last run goes on at level " + std::to_string(record.pick->level + 1) +
                      " with " + std::to_string(record.pick->strikes) + " strike(s), " +
                      std::to_string(record.pick->coins) + " coins won");
  if (!record.pick->winPopUp)
    if (KoSoundManager* sound = KoSoundManager::instance()) sound->PlayReelBonusSpinMusic();
  return true;
}

KoLLGBonusGame* KoLLGReels::bonusGame() const { return alert ? alert->bonusGame : nullptr; }

}  // namespace reelhall
