/*
 * Checks how prizes dug out of graves add up and what a set of graves is worth on average. Prizes
 * pass through KoZLGraveTally::Apply into a running tally, KoZLGraveTemplates supplies the odds,
 * and KoZLGraveWorth turns those odds into expected values. Enumerate works out the same
 * expectations by walking the pick sequences with the same odds and the same Apply, so
 * KoZLGraveWorth::Of is held against the tally rules. A seeded draw test then ties PrizeOdds to
 * what Draw returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "maths/bonus/KoZLBGRewardTypes.h"
#include "maths/bonus/KoZLGraveTemplates.h"
#include "platform/base/Random.h"

namespace reelhall {
namespace {

using P = KoZLBGRewardTypes;

TEST(GraveTally, EachPrizeAddsItsCoinsSpinsOrMultiplierStepToTheStartingFiveSpins) {
  struct Case {
    P prize;
    KoZLGraveTally after;
  };
  // Expected fields are coins, free spins and multiplier steps, in that order. Each case applies
  // one prize to a fresh tally, so FreeSpins_3 gives 5 + 3 = 8.
  for (const Case& c : {Case{P::Coins_500, {500, 5, 0}}, Case{P::Coins_1000, {1000, 5, 0}},
                        Case{P::Coins_2000, {2000, 5, 0}}, Case{P::FreeSpins_3, {0, 8, 0}},
                        Case{P::FreeSpins_5, {0, 10, 0}}, Case{P::FreeSpins_8, {0, 13, 0}},
                        Case{P::Multiplier_1, {0, 5, 1}}, Case{P::Multiplier_2, {0, 5, 2}}}) {
    SCOPED_TRACE(std::string(GraveRewardName(c.prize)));
    KoZLGraveTally tally;
    tally.Apply(c.prize);
    EXPECT_EQ(tally, c.after);
    EXPECT_EQ(GraveRewardFromName(GraveRewardName(c.prize)), c.prize);
  }
  EXPECT_EQ(GraveRewardFromName("Coins_3000"), std::nullopt) << "a mill prize is no grave prize";
  EXPECT_EQ(GraveRewardName(static_cast<P>(kZLBGRewardTypeCount)), "");
}

TEST(GraveTally, CoinsOneThousandThreeSpinsAndTwoStepsGiveEightSpinsAtTimesThree) {
  KoZLGraveTally tally;
  for (P prize : {P::Coins_1000, P::FreeSpins_3, P::Multiplier_2}) tally.Apply(prize);
  EXPECT_EQ(tally.coins, 1000);
  EXPECT_EQ(tally.freeSpins, 8);
  EXPECT_EQ(tally.multiplier, 2);
  EXPECT_EQ(tally.freeGameMultiplier(), 3);
}

// The expectation over every sequence of `graves` picks, prize by prize.
KoZLGraveWorth Enumerate(const KoZLGraveTemplates& templates, int graves) {
  const std::vector<double> odds = templates.PrizeOdds();
  KoZLGraveWorth sum;
  // A std::function because the lambda calls itself. The tally goes by value, so sibling branches
  // don't see each other's prizes.
  std::function<void(int, double, KoZLGraveTally)> walk = [&](int left, double p, KoZLGraveTally tally) {
    if (left == 0) {
      sum.coins += p * static_cast<double>(tally.coins);
      sum.freeSpins += p * tally.freeSpins;
      sum.freeGameMultiplier += p * tally.freeGameMultiplier();
      // The product is averaged per sequence because spins and multiplier depend on each other.
      // With the skewed field below and one grave it is 0.5 * 5 + 0.25 * 13 + 0.25 * 15 = 9.5,
      // while the separate averages multiply to 7 * 1.5 = 10.5.
      sum.spinsTimesMultiplier += p * tally.freeSpins * tally.freeGameMultiplier();
      return;
    }
    for (int i = 0; i < kZLBGRewardTypeCount; ++i) {
      // A prize with no odds would add nothing to the sums, so its whole subtree is skipped.
      if (odds[static_cast<size_t>(i)] == 0) continue;
      KoZLGraveTally next = tally;
      next.Apply(static_cast<P>(i));
      walk(left - 1, p * odds[static_cast<size_t>(i)], next);
    }
  };
  walk(graves, 1.0, KoZLGraveTally{});
  return sum;
}

TEST(GraveWorth, MatchesEveryPickSequenceForThreeFourAndFiveGraves) {
  const KoZLGraveTemplates standard = KoZLGraveTemplates::Standard();
  const KoZLGraveTemplates skewed{{{P::FreeSpins_8, P::Multiplier_2}, {P::Coins_2000}}};
  for (const KoZLGraveTemplates* templates : {&standard, &skewed}) {
    for (int graves : {3, 4, 5}) {
      SCOPED_TRACE(graves);
      const KoZLGraveWorth formula = KoZLGraveWorth::Of(*templates, graves);
      const KoZLGraveWorth exact = Enumerate(*templates, graves);
      EXPECT_NEAR(formula.coins, exact.coins, 1e-9);
      EXPECT_NEAR(formula.freeSpins, exact.freeSpins, 1e-9);
      EXPECT_NEAR(formula.freeGameMultiplier, exact.freeGameMultiplier, 1e-9);
      EXPECT_NEAR(formula.spinsTimesMultiplier, exact.spinsTimesMultiplier, 1e-9);
    }
  }
}

TEST(GraveWorth, TheStandardFieldIsWorthItsFreeGamesAndItsCoinsAtTheBet) {
  const KoZLGraveWorth three = KoZLGraveWorth::Of(KoZLGraveTemplates::Standard(), 3);
  // Averages add over the graves: 1125 / 3 = 375 coins for each. The starting 5 spins count once,
  // which leaves 4.75 spins from the three graves.
  EXPECT_DOUBLE_EQ(three.coins, 1125);
  EXPECT_DOUBLE_EQ(three.freeSpins, 9.75);
  EXPECT_DOUBLE_EQ(three.freeGameMultiplier, 2);
  // Free games returning 1 bet a spin: the coins count at the bet they are won at.
  EXPECT_NEAR(three.InTotalBets(1.0, 1000), 1.125 + three.spinsTimesMultiplier, 1e-12);
  EXPECT_NEAR(three.InTotalBets(1.0, 1125000), 0.001 + three.spinsTimesMultiplier, 1e-12);
}

TEST(GraveTemplates, AGraveRaisesAUniformHandHoldingAUniformPrize) {
  // One hand of one prize and one of three: the single prize comes half the time.
  const KoZLGraveTemplates templates{{{P::Coins_2000}, {P::FreeSpins_3, P::FreeSpins_5, P::FreeSpins_8}}};
  const std::vector<double> odds = templates.PrizeOdds();
  EXPECT_DOUBLE_EQ(odds[static_cast<size_t>(P::Coins_2000)], 0.5);
  EXPECT_DOUBLE_EQ(odds[static_cast<size_t>(P::FreeSpins_5)], 1.0 / 6);
  EXPECT_DOUBLE_EQ(odds[static_cast<size_t>(P::Multiplier_1)], 0.0);

  platform::Random random(7);
  constexpr int kDraws = 60000;
  std::vector<int> seen(kZLBGRewardTypeCount, 0);
  for (int i = 0; i < kDraws; ++i) ++seen[static_cast<size_t>(templates.Draw(random))];
  for (int i = 0; i < kZLBGRewardTypeCount; ++i) {
    // Coins_2000 has p = 0.5, so 30000 draws are expected within 5 * sqrt(15000), about 612. Where
    // p is 0 only 1e-9 remains, and a single such draw fails.
    const double p = odds[static_cast<size_t>(i)];
    // Five standard deviations of the count.
    EXPECT_NEAR(seen[static_cast<size_t>(i)], p * kDraws, 5 * std::sqrt(kDraws * p * (1 - p)) + 1e-9) << i;
  }
}

}  // namespace
}  // namespace reelhall
