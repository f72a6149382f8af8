#include "state/KoTime.h"

#include <chrono>
#include <ctime>

namespace reelhall {
namespace {

KoTime::Clock& clockSlot() {
  static KoTime::Clock clock;
  return clock;
}

DateTime wallTime(const std::tm& local, int64_t subSecondTicks, DateTimeKind kind) {
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec, subSecondTicks, kind);
}

// The wall time of `t` repeats when the clocks go back after it: some later instant within the
// shift shows the same wall clock with a smaller offset.
bool inRepeatedHour(std::time_t t, const std::tm& local) {
  // Standard time is not marked, so the second pass of the hour stays plain Local.
  if (local.tm_isdst <= 0) return false;
  for (const long shift : {1800L, 3600L, 7200L}) {
    std::tm later{};
    const std::time_t after = t + shift;
    // At offset 7200 the clock shows 02:30; if 3600 seconds later the offset is 3600, it shows
    // 02:30 again.
    if (localtime_r(&after, &later) && later.tm_gmtoff == local.tm_gmtoff - shift) return true;
  }
  return false;
}

}  // namespace

DateTime KoTime::Now() {
  const Clock& clock = clockSlot();
  return clock ? clock() : SystemNow();
}

KoTime::Clock KoTime::SetClock(Clock clock) {
  Clock previous = std::move(clockSlot());
  clockSlot() = std::move(clock);
  return previous;
}

DateTime KoTime::SystemNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
  const std::time_t seconds = static_cast<std::time_t>(ticks / TimeSpan::kTicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  const DateTimeKind kind = inRepeatedHour(seconds, local) ? DateTimeKind::LocalAmbiguousDst : DateTimeKind::Local;
  return wallTime(local, ticks % TimeSpan::kTicksPerSecond, kind);
}

DateTime KoTime::LocalFromUtcTicks(int64_t utcTicks) {
  const int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
  int64_t seconds = sinceEpoch / TimeSpan::kTicksPerSecond;
  int64_t fraction = sinceEpoch % TimeSpan::kTicksPerSecond;
  // Division truncates towards zero, so one tick before 1970 gives second 0 and fraction -1; this
  // makes it second -1 and fraction 9,999,999.
  if (fraction < 0) {
    fraction += TimeSpan::kTicksPerSecond;
    --seconds;
  }
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return DateTime(utcTicks, DateTimeKind::Local);
  const DateTime wall =
      wallTime(local, fraction, inRepeatedHour(t, local) ? DateTimeKind::LocalAmbiguousDst : DateTimeKind::Local);
  // Near either end of the date range the zone offset can push the wall time outside it; the
  // unshifted ticks are used then.
  if (wall.ticks() < 0 || wall.ticks() > DateTime::kMaxTicks) return DateTime(utcTicks, DateTimeKind::Local);
  return wall;
}

int64_t KoTime::UtcTicksOf(DateTime local) {
  // The offset at the instant the wall time would be in UTC, then at the instant that gives:
  // two steps settle on the offset in force, except inside a skipped hour.
  const auto offsetAt = [](int64_t utcTicks) -> int64_t {
    const std::time_t t = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return int64_t{tm.tm_gmtoff} * TimeSpan::kTicksPerSecond;
  };
  const int64_t first = local.ticks() - offsetAt(local.ticks());
  return local.ticks() - offsetAt(first);
}

namespace {
constexpr uint64_t kLocalMask = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksMask = kTicksCeiling - 1;
}  // namespace

int64_t KoTime::ToBinary(DateTime local) {
  int64_t ticks = UtcTicksOf(local);
  // A local time just after year 1 can be before it in UTC: it wraps into the top of the range.
  if (ticks < 0) ticks += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMask);
}

std::optional<DateTime> KoTime::FromBinary(int64_t value) {
  if ((static_cast<uint64_t>(value) & kLocalMask) == 0) return std::nullopt;
  int64_t ticks = value & kTicksMask;
  if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
  if (ticks > DateTime::kMaxTicks) return std::nullopt;
  return LocalFromUtcTicks(ticks);
}

ScopedTestClock::ScopedTestClock(DateTime start) : _now(start) {
  // The clock captures `this`, so nested scopes must end in reverse order.
  _previous = KoTime::SetClock([this] { return _now; });
}

ScopedTestClock::~ScopedTestClock() { KoTime::SetClock(std::move(_previous)); }

}  // namespace reelhall
