#pragma once

#include <string>

#include "platform/Event.h"
#include "state/DateTime.h"
#include "state/IKoTimer.h"

namespace reelhall {

struct KoTimerData;

// A countdown on the device's wall clock, persisted by key. It reports only while it has
// subscribers; an expired timer fires its stop on the first tick after its end, however late.
class KoTimer : public IKoUpdateable {
 public:
  using TimerEvent = platform::Event<KoTimer&, double>;

  KoTimer(DateTime startDate, TimeSpan ts, std::string key);
  explicit KoTimer(const KoTimerData& data);
  KoTimer(DateTime startDate, int hours, std::string k);

  TimerEvent timerTickEvent;
  TimerEvent timerStopEvent;
  DateTime startDate;
  DateTime endDate;
  TimeSpan time;
  std::string key;
  float percent = 0;

  bool running() const { return _running; }
  void setRunning(bool value) { _running = value; }

  void Tick() override;

  TimeSpan DeltaNow() const;  // time left; negative once the time is up
  TimeSpan Delta(DateTime date) const { return endDate - date; }
  TimeSpan Delta() const { return Delta(startDate); }  // the duration
  double TotalSeconds() const { return Delta().TotalSeconds(); }
  double TotalMinutes() const { return Delta().TotalMinutes(); }
  int DeltaDays() const { return Delta().Days(); }
  int DeltaHours() const { return Delta().Hours(); }
  int DeltaMinutes() const { return Delta().Minutes(); }
  int DeltaSeconds() const { return Delta().Seconds(); }

  void Subscribe(IKoTimer* sender);
  void Unsubscribe(IKoTimer* sender);
  // Drops every tick subscriber; stop subscribers stay until the timer is dropped.
  void UnsubscribeAll();

 private:
  double _totalSec;
  bool _running = false;
};

}  // namespace reelhall
