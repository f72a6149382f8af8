/*
 * Converts reward types to and from names and into what they grant. Both name lookups share one
 * table indexed by the enum's numeric value; the effects come from a separate switch, so a new
 * reward needs an entry in both.
 */
#include "maths/bonus/KoLFBGRewardTypes.h"

#include <array>

namespace reelhall {

namespace {

// Entries must follow the enum's values; a list shorter than the count still compiles and leaves
// empty names at the end.
constexpr std::array<std::string_view, kLFBGRewardTypeCount> kNames = {
    "Coins_500",    "Coins_1000",   "Coins_2000",  "Coins_3000", "FreeSpins_2", "FreeSpins_5",
    "FreeSpins_10", "Multiplier_1", "Multiplier_2", "MillSpins_1", "MillArrow_1", "ExpandWild"};

}  // namespace

std::string_view RewardTypeName(KoLFBGRewardTypes type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kLFBGRewardTypeCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

// Matching is exact and case-sensitive: "Coins_2000" is found at index 2 and returned as the type
// with value 2.
std::optional<KoLFBGRewardTypes> RewardTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KoLFBGRewardTypes>(i);
  return std::nullopt;
}

KoLFBGRewardEffect EffectOf(KoLFBGRewardTypes type) {
  // A value outside the cases below returns this default-constructed effect unchanged.
  KoLFBGRewardEffect e;
  switch (type) {
    case KoLFBGRewardTypes::Coins_500: e.coins = 500; break;
    case KoLFBGRewardTypes::Coins_1000: e.coins = 1000; break;
    case KoLFBGRewardTypes::Coins_2000: e.coins = 2000; break;
    case KoLFBGRewardTypes::Coins_3000: e.coins = 3000; break;
    case KoLFBGRewardTypes::FreeSpins_2: e.freeSpins = 2; break;
    case KoLFBGRewardTypes::FreeSpins_5: e.freeSpins = 5; break;
    case KoLFBGRewardTypes::FreeSpins_10: e.freeSpins = 10; break;
    case KoLFBGRewardTypes::Multiplier_1: e.multiplier = 1; break;
    case KoLFBGRewardTypes::Multiplier_2: e.multiplier = 2; break;
    case KoLFBGRewardTypes::MillSpins_1: e.millSpins = 1; break;
    case KoLFBGRewardTypes::MillArrow_1: e.millArrows = 1; break;
    case KoLFBGRewardTypes::ExpandWild: e.expandWild = true; break;
  }
  return e;
}

}  // namespace reelhall
