#pragma once

#include <optional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Preferences.h"
#include "state/DateTime.h"

namespace reelhall {

// The lobby's entry for rewarded videos. When the lobby starts it gives the player a fresh count
// once the last video is a day old (a rolling day, not a calendar one), and it stays hidden while
// the day's limit is used up.
class RewardedAdsMenuButton : public platform::Component {
 public:
  static constexpr std::string_view kAdsShownToday = "AdsShownToday";
  static constexpr std::string_view kLastAdsDate = "lastAdsDate";
  static constexpr int kDailyLimit = 25;

  void Hide();

  // The time of the last video, or none when none was stored or the text is not one (logged).
  static std::optional<DateTime> LastAdsDate(const platform::Preferences& preferences);

 protected:
  void Start() override;
};

}  // namespace reelhall
