#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reelhall {

// The prizes a mill slot can hold.
enum class KoLFBGRewardTypes : int {
  Coins_500 = 0,
  Coins_1000 = 1,
  Coins_2000 = 2,
  Coins_3000 = 3,
  FreeSpins_2 = 4,
  FreeSpins_5 = 5,
  FreeSpins_10 = 6,
  Multiplier_1 = 7,
  Multiplier_2 = 8,
  MillSpins_1 = 9,
  MillArrow_1 = 10,
  ExpandWild = 11,
};

inline constexpr int kLFBGRewardTypeCount = 12;

// The name content files use for a prize ("Coins_500"); empty for a value outside the list.
std::string_view RewardTypeName(KoLFBGRewardTypes type);
std::optional<KoLFBGRewardTypes> RewardTypeFromName(std::string_view name);

// What one prize adds to the bonus tallies (the expanding-wild prize only switches a flag).
struct KoLFBGRewardEffect {
  int64_t coins = 0;
  int freeSpins = 0;
  int multiplier = 0;
  int millSpins = 0;
  int millArrows = 0;
  bool expandWild = false;
};
KoLFBGRewardEffect EffectOf(KoLFBGRewardTypes type);

}  // namespace reelhall
