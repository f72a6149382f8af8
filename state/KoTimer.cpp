/*
 * Runs one countdown from a fixed end date, so each tick measures the time left afresh and missed
 * ticks cost no accuracy. Subscribing starts the reporting; a tick then sends either the seconds
 * left or, once, the stop.
 */
#include "state/KoTimer.h"

#include <algorithm>

#include "state/KoGameData.h"
#include "state/KoTime.h"

namespace reelhall {

KoTimer::KoTimer(DateTime startDate, TimeSpan ts, std::string key)
    : startDate(startDate), endDate(startDate + ts), time(ts), key(std::move(key)), _totalSec(ts.TotalSeconds()) {}

KoTimer::KoTimer(const KoTimerData& data) : KoTimer(data.startDate, data.time, data.key) {}

KoTimer::KoTimer(DateTime startDate, int hours, std::string k) : KoTimer(startDate, TimeSpan::FromHours(hours), std::move(k)) {}

TimeSpan KoTimer::DeltaNow() const { return Delta(KoTime::Now()); }

void KoTimer::Tick() {
  if (!_running) return;
  const double left = DeltaNow().TotalSeconds();
  // A zero-length timer is over at once.
  const float fraction = _totalSec > 0 ? 1.0f - float(left / _totalSec) : 1.0f;
  // A clock set back before the start would give a negative fraction.
  percent = std::clamp(fraction, 0.0f, 1.0f);
  if (left <= 0) {
    timerStopEvent.Invoke(*this, 0.0);
    // Clears the running flag too, so the next Tick returns early and the stop is not repeated.
    UnsubscribeAll();
  } else {
    timerTickEvent.Invoke(*this, left);
  }
}

void KoTimer::Subscribe(IKoTimer* sender) {
  if (!sender) return;
  // The raw pointer is both captured and used as the owner key, so a sender must unsubscribe
  // before it is destroyed.
  timerTickEvent.Subscribe([sender](KoTimer& timer, double seconds) { sender->TimerTick(timer, seconds); }, sender);
  timerStopEvent.Subscribe([sender](KoTimer& timer, double seconds) { sender->TimerStop(timer, seconds); }, sender);
  setRunning(true);
}

void KoTimer::Unsubscribe(IKoTimer* sender) {
  if (timerTickEvent.empty()) return;
  timerTickEvent.UnsubscribeOwner(sender);
  timerStopEvent.UnsubscribeOwner(sender);
  if (timerTickEvent.empty()) setRunning(false);
}

void KoTimer::UnsubscribeAll() {
  timerTickEvent.Clear();
  setRunning(false);
}

}  // namespace reelhall
