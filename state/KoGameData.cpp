/*
 * Fills a saved timer record from a live timer and measures a profile's age against the current
 * time.
 */
#include "state/KoGameData.h"

#include "state/KoTime.h"
#include "state/KoTimer.h"

namespace reelhall {

KoTimerData::KoTimerData(const KoTimer& timer) : startDate(timer.startDate), time(timer.time), key(timer.key) {}

KoGameData::KoGameData() : installDate(KoTime::Now()) {}

int32_t KoGameData::TotalInstallDays() const { return (KoTime::Now() - installDate).Days(); }

}  // namespace reelhall
