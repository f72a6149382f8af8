/*
 * Converts calendar fields to 100 ns ticks and back, with a day count from 1970-01-01 as the
 * middle step. The two helpers are inverses and start their years on 1 March, which puts the leap
 * day last. FromCivil uses one, ToIsoString the other.
 */
#include "state/DateTime.h"

#include <cstdio>

namespace reelhall {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian; H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February belong to the year before: 29 February 2024 becomes day 365 of the year
  // that began in March 2023.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // lands in era -1 as year 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

}  // namespace

DateTime DateTime::FromCivil(int64_t year, int month, int day, int hour, int minute, int second,
                             int64_t subSecondTicks, DateTimeKind kind) {
  const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond + subSecondTicks, kind);
}

std::string DateTime::ToIsoString() const {
  const int64_t sinceEpoch = _ticks - kUnixEpochTicks;
  int64_t days = sinceEpoch / TimeSpan::kTicksPerDay;
  int64_t rest = sinceEpoch % TimeSpan::kTicksPerDay;
  // The remainder is negative before 1970. One tick before the epoch gives day 0 and rest -1,
  // corrected to day -1 at 23:59:59.9999999.
  if (rest < 0) {
    rest += TimeSpan::kTicksPerDay;
    --days;
  }
  int64_t y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days, y, m, d);
  const int64_t secondsOfDay = rest / TimeSpan::kTicksPerSecond;
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld", static_cast<long long>(y), m, d,
                static_cast<long long>(secondsOfDay / 3600), static_cast<long long>(secondsOfDay / 60 % 60),
                static_cast<long long>(secondsOfDay % 60), static_cast<long long>(rest % TimeSpan::kTicksPerSecond));
  return text;
}

}  // namespace reelhall
