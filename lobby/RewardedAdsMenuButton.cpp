/*
 * Decides at lobby start whether the rewarded-video entry stays visible, from a count and a time
 * kept in the preferences. Start clears the count when that time is at least a day old, and only
 * then compares it with the limit.
 */
#include "lobby/RewardedAdsMenuButton.h"

#include <charconv>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "state/KoTime.h"

namespace reelhall {

std::optional<DateTime> RewardedAdsMenuButton::LastAdsDate(const platform::Preferences& preferences) {
  if (!preferences.HasKey(kLastAdsDate)) return std::nullopt;
  const std::string text = preferences.GetString(kLastAdsDate);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  std::optional<DateTime> time;
  // Both checks are needed: from_chars reads "12x" as 12 without an error and merely stops before
  // the x.
  if (error == std::errc() && end == text.data() + text.size()) time = KoTime::FromBinary(value);
  if (!time) platform::Log::Error("The time of the last video, \"" + text + "\", is not a stored local time; counting afresh");
  return time;
}

void RewardedAdsMenuButton::Start() {
  if (!engine()) return;
  platform::Preferences& preferences = engine()->preferences();
  const DateTime now = KoTime::Now();
  // Without a readable time, two days ago stands in, so the count below is reset.
  const DateTime last = LastAdsDate(preferences).value_or(now - TimeSpan(2 * TimeSpan::kTicksPerDay));
  if (last <= now - TimeSpan(TimeSpan::kTicksPerDay)) {
    preferences.SetInt(kAdsShownToday, 0);
    preferences.Save();
  }
  if (preferences.GetInt(kAdsShownToday) > kDailyLimit - 1) Hide();
}

void RewardedAdsMenuButton::Hide() { node().SetActive(false); }

}  // namespace reelhall
