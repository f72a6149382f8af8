/*
 * Decides what a scatter win starts on a farm machine and keeps that feature across a restart.
 * ScatterEvent gets the settings from SettingsForScatter, stores them in the start pop-up, opens
 * the mill or the free games, and saves. FeatureRecord describes the running feature, and
 * ResumeFeature and RestoreFreeGame bring it back from such a record. The bonus game is reached
 * only through the start pop-up, so without `alert` there is no mill to save or resume.
 */
#include "themes/farm/KoLFReels.h"

#include <algorithm>

#include "maths/bonus/KoMillRules.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFFreeGamePanel.h"

namespace reelhall {

KoLFBonusGameSettings KoLFReels::SettingsForScatter(int count, KoSymbolType symbolType) {
  // Only a free-spin scatter takes this branch. A bonus scatter during free games falls through
  // and gets the settings of a base spin.
  if (symbolType == KoSymbolType::SymbolFreeSpin_S_1 && freeGame()) {
    const int extra = KoMillRules::RetriggerSpins(count);
    if (extra > 0 && freeGamePanel) {
      freeGamePanel->setFreeSpins(freeGamePanel->freeSpins() + extra);
      if (rewardAlert) rewardAlert->ShowMessage(kMoreSpinsMessage, kMoreSpinsSeconds);
    }
    return KoLFBonusGameSettings::Zero;
  }
  return KoMillRules::SettingsForScatter(count);
}

// A bonus payline too short to earn settings does not count, and null paylines are skipped.
bool KoLFReels::MillOpensThisSpin() const {
  for (const auto& payline : paylines())
    if (payline && payline->type == KoSymbolType::SymbolBonus_1 &&
        KoMillRules::SettingsForScatter(payline->count()) != KoLFBonusGameSettings::Zero)
      return true;
  return false;
}

void KoLFReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  // Both scatters on one base spin: the mill plays, and its own free games are the round's; a
  // second start beside it would leave two features on one free game.
  if (symbolType == KoSymbolType::SymbolFreeSpin_S_1 && !freeGame() && MillOpensThisSpin()) return;
  // A free-spin scatter beside an opening mill has returned by now, so it cannot overwrite the
  // mill's settings in the pop-up.
  const KoLFBonusGameSettings settings = SettingsForScatter(scatterCount, symbolType);
  if (!alert) {
    platform::Log::Error("The farm machine has no mill bonus pop-up; its scatter win starts nothing");
  } else {
    alert->settings = settings;
    // During free games a re-trigger's spins went to the panel; a bonus scatter only stores its
    // settings.
    if (!freeGame()) {
      if (symbolType == KoSymbolType::SymbolFreeSpin_S_1)
        alert->FreeSpinGame();
      else
        alert->Appear(true, nullptr);
    }
  }
  // Comes last because FeatureRecord looks at whether the pop-up is active, and at the panel for a
  // running free game.
  SaveFeature();
}

void KoLFReels::UpdateFreeGamePanel(bool value) {
  // The base fills the panel first; the farm values then go over it.
  KoReels::UpdateFreeGamePanel(value);
  if (!value || !freeGamePanel) return;
  KoLFFreeGamePanel* panel = farmPanel();
  if (!panel) return;
  if (const std::optional<int64_t> bet = freeGameBet()) panel->setTotalBet(*bet);
  const KoLFBonusGame* bonus = bonusGame();
  if (!bonus) return;
  panel->ShowMultiplier(bonus->mulitplier());
  panel->setFreeSpins(bonus->freeSpins());
}

std::optional<KoFeatureRecord> KoLFReels::FeatureRecord() const {
  std::optional<KoFeatureRecord> record = KoReels::FeatureRecord();
  if (record) {
    // The base knows the free games but not their multiplier, so it is added to the base's record.
    if (const auto* panel = dynamic_cast<const KoLFFreeGamePanel*>(freeGamePanel);
        panel && record->phase == KoFeatureRecord::Phase::FreeGames)
      record->multiplier = panel->multiplier();
    return record;
  }
  const KoLFBonusGame* bonus = bonusGame();
  if (!bonus) return std::nullopt;
  // From the start pop-up to the collect on the win pop-up, which starts the free games.
  const bool talliesShown = bonus->active() || (bonus->alert && bonus->alert->active());
  // `alert` is not null here: bonusGame() found the bonus through it.
  if (!talliesShown && !alert->active()) return std::nullopt;
  record.emplace();
  record->phase = KoFeatureRecord::Phase::Mill;
  record->expandWild = expandWildSwitch();
  // While only the start pop-up is up, the game has no tallies of its own yet, so they are worked
  // out from the settings it will start with.
  record->mill = talliesShown ? bonus->tallies() : bonus->TalliesOnAppear(alert->settings);
  return record;
}

bool KoLFReels::ResumeFeature(const KoFeatureRecord& record) {
  // Every phase but the mill is the base's to resume.
  if (record.phase != KoFeatureRecord::Phase::Mill) return KoReels::ResumeFeature(record);
  KoLFBonusGame* bonus = bonusGame();
  if (!bonus || !record.mill) return false;
  setExpandWildSwitch(record.expandWild);
  if (!bonus->Resume(*record.mill)) return false;
  platform::Log::Info("The mill bonus of the last run goes on: " + std::to_string(record.mill->millSpins) +
                      " mill spins left, " + std::to_string(record.mill->coins) + " coins won");
  if (KoSoundManager* sound = KoSoundManager::instance()) sound->PlayReelBonusSpinMusic();
  return true;
}

void KoLFReels::RestoreFreeGame(const KoFeatureRecord& record) {
  KoReels::RestoreFreeGame(record);
  KoLFFreeGamePanel* panel = farmPanel();
  if (!panel) return;
  // Bet and multiplier come from the record here, whereas UpdateFreeGamePanel takes the multiplier
  // from the bonus game.
  panel->setTotalBet(record.totalBet);
  panel->ShowMultiplier(record.multiplier);
}

KoLFBonusGame* KoLFReels::bonusGame() const { return alert ? alert->bonusGame : nullptr; }

// Null for a missing panel as well as for one of another type, but only the second is logged.
KoLFFreeGamePanel* KoLFReels::farmPanel() const {
  auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel);
  if (!panel && freeGamePanel)
    platform::Log::Error("The farm machine's free-game panel is not a farm free-game panel; wins are not multiplied");
  return panel;
}

}  // namespace reelhall
