#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "state/DateTime.h"

namespace reelhall {

// The device's local wall clock. Every time reading of the profile and the timers goes through
// it, so tests (and a debug tool) can move the clock without touching the machine's.
class KoTime {
 public:
  using Clock = std::function<DateTime()>;

  static DateTime Now();
  // Replaces the clock; an empty clock restores the system's. Returns the previous one.
  static Clock SetClock(Clock clock);

  // The system's local time now, marked as the repeated daylight-saving hour when it is one.
  static DateTime SystemNow();
  // The local wall-clock time of an instant given in UTC ticks (a time written by a writer that
  // stores local times as UTC).
  static DateTime LocalFromUtcTicks(int64_t utcTicks);
  // The UTC ticks of a local wall-clock time (a wall time the clocks skip reads with the offset
  // from before the change).
  static int64_t UtcTicksOf(DateTime local);

  // The 64-bit form a local time is stored in as text (the ad counter's last time): the low 62
  // bits are UTC ticks, the top bit marks a local time, so the value is negative.
  static int64_t ToBinary(DateTime local);
  // The local time of a stored value; nullopt for a value that is not a stored local time.
  static std::optional<DateTime> FromBinary(int64_t value);
};

// A clock a test sets and moves; installed for the scope's lifetime.
class ScopedTestClock {
 public:
  explicit ScopedTestClock(DateTime start);
  ~ScopedTestClock();
  ScopedTestClock(const ScopedTestClock&) = delete;
  ScopedTestClock& operator=(const ScopedTestClock&) = delete;

  void Set(DateTime now) { _now = now; }
  void Advance(TimeSpan by) { _now = _now + by; }
  DateTime now() const { return _now; }

 private:
  DateTime _now;
  KoTime::Clock _previous;
};

}  // namespace reelhall
