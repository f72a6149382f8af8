#pragma once

namespace reelhall {

// What a farm-machine scatter win hands to the mill bonus: mill spins, extra mill arrows and the
// free spins that come with the bonus.
struct KoLFBonusGameSettings {
  int spins = 0;
  int arrows = 0;
  int freeSpins = 0;

  constexpr KoLFBonusGameSettings() = default;
  constexpr KoLFBonusGameSettings(int spins, int arrows, int freeSpins)
      : spins(spins), arrows(arrows), freeSpins(freeSpins) {}

  static const KoLFBonusGameSettings Zero;

  friend constexpr bool operator==(const KoLFBonusGameSettings&, const KoLFBonusGameSettings&) = default;
};

inline constexpr KoLFBonusGameSettings KoLFBonusGameSettings::Zero{0, 0, 0};

}  // namespace reelhall
