#pragma once

#include <cstdint>

namespace reelhall {

// What a classic-seven scatter win announces: the free spins, a coin prize (none on this
// machine) and the free games' win multiplier.
struct KoCSBonusGameSettings {
  int freeSpins = 0;
  int64_t coins = 0;
  int multiplier = 0;

  constexpr KoCSBonusGameSettings() = default;
  constexpr KoCSBonusGameSettings(int freeSpins, int64_t coins, int multiplier)
      : freeSpins(freeSpins), coins(coins), multiplier(multiplier) {}

  static const KoCSBonusGameSettings Zero;

  friend constexpr bool operator==(const KoCSBonusGameSettings&, const KoCSBonusGameSettings&) = default;
};

inline constexpr KoCSBonusGameSettings KoCSBonusGameSettings::Zero{0, 0, 0};

}  // namespace reelhall
