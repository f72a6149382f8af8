#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace reelhall {

// A duration in ticks of 100 ns, signed, as the save file stores it.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
  static constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
  }

  constexpr int64_t ticks() const { return _ticks; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  // Components of the span, each truncated toward zero and carrying the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  int64_t _ticks = 0;
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// A calendar time in ticks of 100 ns since 0001-01-01 00:00, with the kind the save file keeps
// beside it. Local times hold the wall-clock ticks; the kind survives a round trip unchanged.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
  // A time from calendar fields (proleptic Gregorian).
  static DateTime FromCivil(int64_t year, int month, int day, int hour, int minute, int second, int64_t subSecondTicks,
                            DateTimeKind kind);
  // A local wall-clock time from calendar fields (tests and tools).
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return FromCivil(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
  }

  constexpr int64_t ticks() const { return _ticks; }
  constexpr DateTimeKind kind() const { return _kind; }
  constexpr bool IsLocal() const { return _kind == DateTimeKind::Local || _kind == DateTimeKind::LocalAmbiguousDst; }

  // ISO 8601 wall-clock text, "2024-03-01T10:00:00.0000000" (no zone: the times are local).
  std::string ToIsoString() const;

  // Differences and sums ignore the kind, as the platform does for local times.
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
  friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return DateTime(a._ticks + b.ticks(), a._kind); }
  friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return DateTime(a._ticks - b.ticks(), a._kind); }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks && a._kind == b._kind; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace reelhall
