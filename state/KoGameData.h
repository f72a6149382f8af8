#pragma once

#include <cstdint>
#include <string>

#include "state/ClrDictionary.h"
#include "state/DateTime.h"

namespace reelhall {

class KoTimer;

// The persisted form of a countdown timer; its end is recomputed as startDate + time.
struct KoTimerData {
  DateTime startDate;
  TimeSpan time;
  std::string key;

  KoTimerData() = default;
  KoTimerData(DateTime startDate, TimeSpan time, std::string key)
      : startDate(startDate), time(time), key(std::move(key)) {}
  explicit KoTimerData(const KoTimer& timer);

  friend bool operator==(const KoTimerData&, const KoTimerData&) = default;
};

// The player profile as "settings.dat" holds it. Fields in declaration order are the members of
// the file's record, in that order.
struct KoGameData {
  // Bounds of what the game writes; the save file's reader holds a loaded profile to them.
  static constexpr int32_t kFirstLevel = 1;
  // Out of reach: level L takes 100 x L x (L - 1) experience, this one over 400 million spins at
  // the top bet.
  static constexpr int32_t kLastLevel = 100'000;
  static constexpr int32_t kNeverCollected = -1;  // installDays before the first daily reward
  static constexpr int32_t kBoostedSpins = 200;   // a new player's; play only counts them down
  // The game's countdowns last a day at most; a week leaves room for new ones.
  static constexpr TimeSpan kLongestTimer = TimeSpan(7 * TimeSpan::kTicksPerDay);

  bool sound = true;
  bool music = true;
  float highscore = 0;
  uint32_t playcount = 0;
  bool ads = true;
  int64_t coins = 100000;
  DateTime installDate;
  ClrDictionary<KoTimerData> timers;
  float xp = 0;
  int32_t level = 1;
  int32_t installDays = kNeverCollected;  // TotalInstallDays when the daily reward was last collected
  std::string selectedTheme;
  int32_t maxStep = 1;
  int32_t dirediruvoBetStep = 1;
  int32_t viredOradBetStep = 1;
  int32_t classicSevenBetStep = 1;
  float volume = 1.0f;
  int32_t boostedSpins = kBoostedSpins;

  // A new player's record, installed now.
  KoGameData();

  // Whole days from the install time to now (not calendar midnights).
  int32_t TotalInstallDays() const;
};

}  // namespace reelhall
