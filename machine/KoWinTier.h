#pragma once

#include <cstdint>

namespace reelhall {

// How big a win is against the total bet it was played at: a win of 10 bets or more is
// celebrated, and the celebration grows at 25 and at 50.
enum class KoWinTier { None, Big, Huge, Mega };

struct KoWinTiers {
  static constexpr int64_t kBigMultiple = 10;
  static constexpr int64_t kHugeMultiple = 25;
  static constexpr int64_t kMegaMultiple = 50;

  // In whole coins, so a win one coin short of a bound stays in the tier below.
  static constexpr KoWinTier Of(int64_t win, int64_t totalBet) {
    if (totalBet <= 0) return KoWinTier::None;
    if (win >= kMegaMultiple * totalBet) return KoWinTier::Mega;
    if (win >= kHugeMultiple * totalBet) return KoWinTier::Huge;
    if (win >= kBigMultiple * totalBet) return KoWinTier::Big;
    return KoWinTier::None;
  }
};

}  // namespace reelhall
