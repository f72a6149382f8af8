#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelhall {

// The prizes a zombie hand can hold in the grave bonus.
enum class KoZLBGRewardTypes : int {
  Coins_500 = 0,
  Coins_1000 = 1,
  Coins_2000 = 2,
  FreeSpins_3 = 3,
  FreeSpins_5 = 4,
  FreeSpins_8 = 5,
  Multiplier_1 = 6,
  Multiplier_2 = 7,
};

inline constexpr int kZLBGRewardTypeCount = 8;

// The name content files use for a grave prize ("FreeSpins_3"); empty outside the list.
std::string_view GraveRewardName(KoZLBGRewardTypes type);
std::optional<KoZLBGRewardTypes> GraveRewardFromName(std::string_view name);

// What the grave bonus has won so far. The free games start with 5 spins and the multiplier
// prizes count from 0: the free games play at one more than `multiplier`.
struct KoZLGraveTally {
  static constexpr int kStartFreeSpins = 5;

  int64_t coins = 0;
  int freeSpins = kStartFreeSpins;
  int multiplier = 0;

  // Adds one prize (coin prizes are fixed amounts, whatever the bet).
  void Apply(KoZLBGRewardTypes prize);
  // The multiplier the free games play at.
  int freeGameMultiplier() const { return multiplier + 1; }

  friend bool operator==(const KoZLGraveTally&, const KoZLGraveTally&) = default;
};

}  // namespace reelhall
