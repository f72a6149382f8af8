/*
 * Maps grave prizes to their content names and back, and adds won prizes to the running tally.
 * Both name lookups share one table indexed by the enum's value.
 */
#include "maths/bonus/KoZLBGRewardTypes.h"

#include <array>

namespace reelhall {

namespace {

// The order must follow the enum's values, since the index is cast to the type and back; a swapped
// pair would silently rename prizes.
constexpr std::array<std::string_view, kZLBGRewardTypeCount> kGraveRewardNames = {
    "Coins_500", "Coins_1000", "Coins_2000", "FreeSpins_3", "FreeSpins_5", "FreeSpins_8", "Multiplier_1", "Multiplier_2"};

}  // namespace

std::string_view GraveRewardName(KoZLBGRewardTypes type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kZLBGRewardTypeCount ? kGraveRewardNames[static_cast<size_t>(index)]
                                                     : std::string_view{};
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<KoZLBGRewardTypes> GraveRewardFromName(std::string_view name) {
  for (size_t i = 0; i < kGraveRewardNames.size(); ++i)
    if (kGraveRewardNames[i] == name) return static_cast<KoZLBGRewardTypes>(i);
  return std::nullopt;
}

// Prizes add up rather than replace: Multiplier_2 then Multiplier_1 brings `multiplier` from 0 to
// 3, so the free games play at 4.
void KoZLGraveTally::Apply(KoZLBGRewardTypes prize) {
  switch (prize) {
    case KoZLBGRewardTypes::Coins_500: coins += 500; break;
    case KoZLBGRewardTypes::Coins_1000: coins += 1000; break;
    case KoZLBGRewardTypes::Coins_2000: coins += 2000; break;
    case KoZLBGRewardTypes::FreeSpins_3: freeSpins += 3; break;
    case KoZLBGRewardTypes::FreeSpins_5: freeSpins += 5; break;
    case KoZLBGRewardTypes::FreeSpins_8: freeSpins += 8; break;
    case KoZLBGRewardTypes::Multiplier_1: multiplier += 1; break;
    case KoZLBGRewardTypes::Multiplier_2: multiplier += 2; break;
  }
}

}  // namespace reelhall
