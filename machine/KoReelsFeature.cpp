// The machine controller's feature file: what a running feature leaves for the next run and how
// the machine opens into it again.
#include <string>

#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "machine/KoSymbol.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

// The balance as the profile holds it: every change of the coins is saved at once.
int64_t ProfileBalance() {
  const KoGameSettings* settings = KoGameSettings::instance();
  return settings && settings->data ? settings->coins() : 0;
}

}  // namespace

void KoReels::SaveFeature() {
  if (!featureStore || simulating()) return;
  if (const std::optional<KoFeatureRecord> record = FeatureRecord())
    featureStore->Save(*record);
  else
    featureStore->Remove();
}

void KoReels::PayFeature(const std::function<void()>& credit) {
  // Read back after a kill, a balance that moved says the credit was made (KoFeatureRecord::Settle).
  MoveCoinsRecorded(&KoFeatureRecord::balanceBeforePayment, credit);
}

void KoReels::StakeFeature(const std::function<void()>& take) {
  // The record already holds the stake: read back after a kill, a balance that did not move says
  // the stake is still in it (KoFeatureRecord::Settle).
  MoveCoinsRecorded(&KoFeatureRecord::balanceBeforeStake, take);
}

void KoReels::MoveCoinsRecorded(std::optional<int64_t> KoFeatureRecord::*balanceBefore,
                                const std::function<void()>& move) {
  // The record is kept first with the balance the move starts from, then the coins move.
  if (std::optional<KoFeatureRecord> record = FeatureRecord(); record && featureStore && !simulating()) {
    (*record).*balanceBefore = ProfileBalance();
    featureStore->Save(*record);
  }
  move();
  SaveFeature();
}

std::optional<KoFeatureRecord> KoReels::FeatureRecord() const {
  KoFeatureRecord record;
  record.expandWild = expandWildSwitch();
  if (_freeGame) {
    record.phase = KoFeatureRecord::Phase::FreeGames;
    if (freeGamePanel) {
      // The panel counted the spin under way off already; it is still to play until it stops.
      record.freeSpins = freeGamePanel->freeSpins() + (_spinStops.empty() ? 0 : 1);
      record.win = freeGamePanel->win();
    }
    record.totalBet = _freeGameBet.value_or(0);
    for (const auto& [cell, overlay] : stickingSymbols)
      if (overlay) record.sticky.push_back({cell.first, cell.second, overlay->type()});
    record.spinStops = _spinStops;
    return record;
  }
  if (_rewardToCollect > 0) {
    record.phase = KoFeatureRecord::Phase::Collect;
    record.win = _rewardToCollect;
    return record;
  }
  return std::nullopt;
}

void KoReels::ResumeSavedFeature() {
  if (!featureStore || simulating()) return;
  std::optional<KoFeatureRecord> record = featureStore->Load();
  if (!record) return;
  record->Settle(ProfileBalance());
  if (!ResumeFeature(*record)) {
    featureStore->SetAside("it does not fit this machine");
    return;
  }
  // What is left after settling, or nothing when the feature had ended.
  SaveFeature();
}

bool KoReels::ResumeFeature(const KoFeatureRecord& record) {
  switch (record.phase) {
    case KoFeatureRecord::Phase::FreeGames:
      if (!FitsFreeGame(record)) return false;
      platform::Log::Info("The free games of the last run go on: " + std::to_string(record.freeSpins) +
                          " spins left, " + std::to_string(record.win) + " won");
      setExpandWildSwitch(record.expandWild);
      SwitchFreeGame(true);
      RestoreFreeGame(record);
      if (KoSoundManager* sound = KoSoundManager::instance()) sound->PlayReelBonusSpinMusic();
      return true;
    case KoFeatureRecord::Phase::Collect:
      if (record.win > 0) {
        platform::Log::Info("The free-game reward of the last run waits to be collected: " + std::to_string(record.win));
        ShowAlert(record.win);
      }
      return true;
    case KoFeatureRecord::Phase::Mill:
    case KoFeatureRecord::Phase::Pick:
    case KoFeatureRecord::Phase::Grave:
      return false;  // a theme's bonus, which this machine does not have
  }
  return false;
}

bool KoReels::FitsFreeGame(const KoFeatureRecord& record) const {
  for (const KoFeatureRecord::StickyCell& cell : record.sticky)
    if (cell.column >= columns || cell.row >= rows || !CellToSymbol({cell.column, cell.row})) return false;
  if (record.spinStops.empty()) return true;
  if (record.spinStops.size() != reels.size()) return false;
  for (size_t c = 0; c < reels.size(); ++c) {
    if (!reels[c]) continue;
    const size_t length = reels[c]->strips().reelStripListFS().size();
    if (static_cast<size_t>(record.spinStops[c]) >= length) return false;
  }
  return true;
}

void KoReels::RestoreFreeGame(const KoFeatureRecord& record) {
  _freeGameBet = record.totalBet;
  if (freeGamePanel) {
    freeGamePanel->setFreeSpins(record.freeSpins);
    freeGamePanel->setWin(record.win);
  }
  for (const KoFeatureRecord::StickyCell& cell : record.sticky) {
    KoReel* reel = reels[static_cast<size_t>(cell.column)];
    if (const KoSymbol* under = CellToSymbol({cell.column, cell.row}); reel && under)
      AddStickyOverlay(*reel, *under, {cell.column, cell.row}, cell.type);
  }
  // The first spin (after the usual start delay) is the one that was under way.
  if (!record.spinStops.empty()) ForceNextStartPositions(record.spinStops);
}

}  // namespace reelhall
