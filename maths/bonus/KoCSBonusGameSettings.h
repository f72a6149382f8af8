#pragma once

#include <algorithm>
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
  // What 3, 4 or 5 (and more) scatters start: 10, 15, 20 free spins at x1, x2, x3; fewer, nothing.
  static constexpr KoCSBonusGameSettings ForScatter(int count);

  friend constexpr bool operator==(const KoCSBonusGameSettings&, const KoCSBonusGameSettings&) = default;
};

inline constexpr KoCSBonusGameSettings KoCSBonusGameSettings::Zero{0, 0, 0};

constexpr KoCSBonusGameSettings KoCSBonusGameSettings::ForScatter(int count) {
  switch (std::min(5, count)) {
    case 3: return {10, 0, 1};
    case 4: return {15, 0, 2};
    case 5: return {20, 0, 3};
    default: return Zero;
  }
}

}  // namespace reelhall
