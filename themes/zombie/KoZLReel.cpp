/*
 * Joins scatter wins to the grave bonus and keeps both in the feature record that a reopened
 * machine resumes from. ScatterEvent sizes the bonus, shows its start pop-up and saves;
 * FeatureRecord adds the bonus, the multiplier and the held win to the base class's record, and
 * ResumeFeature puts the same parts back. Both ends set _bonusInFreeGames, which decides whether a
 * bonus is written beside running free games. The bonus is reached through alert, so without that
 * pop-up there is nothing to save or resume.
 */
#include "themes/zombie/KoZLReel.h"

#include <algorithm>
#include <string>

#include "maths/bonus/KoZLGraveLayout.h"
#include "panels/KoBottomPanel.h"
#include "panels/gamble/KoZLGamble.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"
#include "themes/farm/KoZLFreeGamePanel.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLBGWinAlert.h"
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
  // FeatureRecord reads this flag, so it must be set before the record is saved.
  _bonusInFreeGames = freeGame();
  SaveFeature();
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
  const bool freeGames = record && record->phase == KoFeatureRecord::Phase::FreeGames;
  if (const auto* panel = dynamic_cast<const KoZLFreeGamePanel*>(freeGamePanel); freeGames && panel)
    record->multiplier = panel->multiplier();
  // A bonus with no base record becomes the record's own phase. Beside free games it is added only
  // if a free spin won it; with a base record of another phase it is left out.
  if (std::optional<KoFeatureRecord::Grave> grave = GraveBonusUnderWay()) {
    if (!record) {
      record.emplace();
      record->phase = KoFeatureRecord::Phase::Grave;
      record->grave = std::move(grave);
      record->expandWild = expandWildSwitch();
    } else if (freeGames && _bonusInFreeGames) {
      record->grave = std::move(grave);
    }
  }
  // A held win of 500 with nothing else running makes a Collect record with heldWin 500; otherwise
  // it joins the record already built.
  if (const int64_t held = HeldWin(); held > 0) {
    if (!record) {
      record.emplace();
      record->phase = KoFeatureRecord::Phase::Collect;  // with no reward of its own
      record->expandWild = expandWildSwitch();
    }
    record->heldWin = held;
  }
  return record;
}

std::optional<KoFeatureRecord::Grave> KoZLReel::GraveBonusUnderWay() const {
  const KoZLBonusGame* bonus = bonusGame();
  if (!bonus) return std::nullopt;
  // The field's own state comes first. Only when it has none does a visible start pop-up count, as
  // a bonus with no grave opened. alert can't be null here, since bonusGame() was found through
  // it.
  if (std::optional<KoFeatureRecord::Grave> grave = bonus->Snapshot()) return grave;
  if (alert->active()) return KoFeatureRecord::Grave{.graves = alert->graveCount(), .opened = {}, .coinsPaid = false};
  return std::nullopt;
}

bool KoZLReel::ResumeFeature(const KoFeatureRecord& record) {
  if (record.phase == KoFeatureRecord::Phase::Grave) {
    // This bonus came from the base game, so free games that follow it must not save it beside
    // them.
    _bonusInFreeGames = false;
    if (!record.grave || !ResumeGraveBonus(*record.grave)) return false;
  } else if (!KoReels::ResumeFeature(record)) {
    return false;
  } else if (record.phase == KoFeatureRecord::Phase::FreeGames && record.grave) {
    // The free spins wait while the bonus they won is in front of them. A bonus that does not
    // fit the field is lost, not the free games.
    _bonusInFreeGames = true;
    if (!ResumeGraveBonus(*record.grave))
      platform::Log::Error("The grave bonus won in the last run's free games does not fit this field; the free games go on without it");
  }
  if (record.heldWin <= 0) return true;
  // The win the last run held out of the balance is paid now, once, as a closed window pays it.
  platform::Log::Info("The win the last run held goes to the balance: " + std::to_string(record.heldWin));
  // CollectWin takes no amount and works on the win the panel holds, so setWin has to come first.
  if (auto* panel = dynamic_cast<KoZLBottomPanel*>(basePanel); panel && panel->gambleButton) {
    panel->setWin(record.heldWin);
    panel->CollectWin();
  } else if (basePanel) {
    basePanel->setWin(record.heldWin);
  }
  return true;
}

bool KoZLReel::ResumeGraveBonus(const KoFeatureRecord::Grave& saved) {
  KoZLBonusGame* bonus = bonusGame();
  if (!bonus || saved.graves < KoZLBGStartAlert::kMinGraves || saved.graves > KoZLBGStartAlert::kMaxGraves)
    return false;
  platform::Log::Info("The grave bonus of the last run goes on: " + std::to_string(saved.opened.size()) + " of " +
                      std::to_string(saved.graves) + " graves open");
  // With nothing opened and no coins paid, the player gets the start pop-up again with the same
  // number of graves. Any other state is rebuilt by Resume, which may refuse it.
  if (saved.opened.empty() && !saved.coinsPaid) {
    alert->setGraveCount(saved.graves);
    alert->Appear(true, nullptr);
  } else if (!bonus->Resume(saved)) {
    return false;
  } else if (saved.coinsPaid) {
    // Only the free games were left to start, or to add to those running.
    if (bonus->alert) bonus->alert->StartFreeGames();
    // Leaves before the bonus music, which would otherwise start over the free games.
    return true;
  }
  if (KoSoundManager* sound = KoSoundManager::instance()) sound->PlayReelBonusSpinMusic();
  return true;
}

// A missing gamble, or a panel of another type, counts as 0.
int64_t KoZLReel::HeldWin() const {
  const auto* panel = dynamic_cast<const KoZLBottomPanel*>(basePanel);
  return (panel ? panel->uncollectedWin() : 0) + (gamble ? gamble->unpaidStake() : 0);
}

void KoZLReel::RestoreFreeGame(const KoFeatureRecord& record) {
  KoReels::RestoreFreeGame(record);
  // Applied after the base restore, so the saved multiplier is the one left showing.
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
