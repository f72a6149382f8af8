#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maths/bonus/KoZLBGRewardTypes.h"

namespace reelhall {

namespace platform {
class Random;
}

// The zombie hands a grave can raise and the prizes each hand can hold. A tapped grave raises a
// hand chosen uniformly and the hand holds one of its prizes chosen uniformly, so these lists
// are the odds of the grave bonus.
struct KoZLGraveTemplates {
  std::vector<std::vector<KoZLBGRewardTypes>> hands;

  // What one grave yields; every hand holds at least one prize.
  KoZLBGRewardTypes Draw(platform::Random& random) const;
  // The chance of each prize on one grave, indexed by the prize's value.
  std::vector<double> PrizeOdds() const;

  // The machine's standard hands, used when content names none or a broken one.
  static KoZLGraveTemplates Standard();
};

// What a grave bonus of `graves` picks is worth on average. The free games are valued at
// `freeSpinReturn` total bets per free spin at multiplier 1.
struct KoZLGraveWorth {
  double coins = 0;
  double freeSpins = 0;
  double freeGameMultiplier = 0;
  // E[free spins x multiplier]: the picks are independent and each yields one kind of prize, so
  // this is not the product of the two means.
  double spinsTimesMultiplier = 0;

  // The whole bonus in total bets at `totalBet` (the coins are fixed, so they weigh less at
  // higher bets).
  double InTotalBets(double freeSpinReturn, int64_t totalBet) const {
    return coins / static_cast<double>(totalBet) + spinsTimesMultiplier * freeSpinReturn;
  }

  static KoZLGraveWorth Of(const KoZLGraveTemplates& templates, int graves);
};

}  // namespace reelhall
