/*
 * Checks the moon bonus: the weighted table that gives a moon its amount, the payment for the
 * final number of moons, and the strikes that end the bonus. AmountForDraw is tested at fixed
 * draws and Draw by its frequencies. KoMoonBonusRules keeps state between spins, so Start must
 * come first and AfterSpin then takes the total moons on the grid, not the number just landed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "maths/bonus/KoMoonBonusRules.h"
#include "maths/bonus/KoMoonValueTable.h"
#include "platform/base/Random.h"

namespace reelhall {
namespace {

TEST(MoonValueTable, EachDrawGivesTheFirstValueWhoseRunningWeightExceedsIt) {
  struct Case {
    int draw;
    int amount;
  };
  // Both ends of every row's range.
  const std::vector<Case> cases = {{0, 25},      {499, 25},    {500, 50},    {1019, 50},   {1020, 75},
                                   {1329, 75},   {1330, 100},  {1519, 100},  {1520, 150},  {1619, 150},
                                   {1620, 200},  {1679, 200},  {1680, 250},  {1719, 250},  {1720, 500},
                                   {1734, 500},  {1735, 1000}, {1739, 1000}};
  EXPECT_EQ(KoMoonValueTable::kAllWeights, 1740);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(KoMoonValueTable::AmountForDraw(c.draw), c.amount);
  }
}

TEST(MoonValueTable, DrawsFollowTheWeights) {
  platform::Random random(5);
  // This is 100 times the total weight of 1740, so a row is expected 100 times its weight.
  constexpr int kDraws = 174000;
  int smallest = 0, largest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int amount = KoMoonValueTable::Draw(random);
    smallest += amount == 25;
    largest += amount == 1000;
  }
  // 500 and 5 in 1740: 50000 and 500 expected, within about four standard deviations.
  EXPECT_NEAR(smallest, 50000, 800);
  EXPECT_NEAR(largest, 500, 90);
  // The sum of amount times weight over the rows is 130250, which makes the mean about 74.9.
  EXPECT_NEAR(KoMoonValueTable::MeanAmount(), 130250.0 / 1740, 1e-9);
}

TEST(MoonBonusFinish, SeventeenToTwentyMoonsPayTheirMultipleOfTheTotalBet) {
  struct Case {
    int moons;
    const char* text;
    int64_t paid;  // at a total bet of 1000
  };
  const std::vector<Case> cases = {{6, "Congratulations!", 0},        {16, "Congratulations!", 0},
                                   {17, "17 Moons Bonus!", 20000},    {18, "18 Moons Bonus!", 40000},
                                   {19, "19 Moons Bonus!", 80000},    {20, "All Moons Bonus!", 200000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moons);
    EXPECT_EQ(KoMoonBonusRules::FinishFor(c.moons).text, c.text);
    EXPECT_EQ(KoMoonBonusRules::FinishBonus(c.moons, 1000), c.paid);
  }
  // Twenty moons pay 200 times the bet, twice the int64 range here, so the payment stops at the
  // largest value instead of wrapping.
  EXPECT_EQ(KoMoonBonusRules::FinishBonus(20, std::numeric_limits<int64_t>::max() / 100),
            std::numeric_limits<int64_t>::max());
}

TEST(MoonBonusStrikes, ASpinWithoutANewMoonCostsAStrikeAndTheFifthEndsTheBonus) {
  KoMoonBonusRules rules;
  rules.Start(8);
  // New moons keep the strikes; strikes are counted over the whole bonus, not in a row.
  const std::vector<int> moonsAfterEachSpin = {8, 9, 9, 12, 12, 12, 13};
  std::vector<bool> struck, ended;
  for (int moons : moonsAfterEachSpin) {
    const KoMoonBonusRules::SpinOutcome outcome = rules.AfterSpin(moons);
    struck.push_back(outcome.struck);
    ended.push_back(outcome.ends);
    // An early end would leave both vectors short, and the comparisons below would fail.
    if (outcome.ends) break;
  }
  EXPECT_EQ(struck, (std::vector<bool>{true, false, true, false, true, true, false}));
  EXPECT_EQ(ended, std::vector<bool>(7, false));
  EXPECT_EQ(rules.bonusStrikesLeft(), 1);
  const KoMoonBonusRules::SpinOutcome last = rules.AfterSpin(13);
  EXPECT_TRUE(last.struck);
  EXPECT_TRUE(last.ends);
  EXPECT_EQ(rules.bonusStrikesLeft(), 0);
}

TEST(MoonBonusStrikes, TwentyMoonsEndTheBonusAtOnceAndAnEndedBonusIsNotEndedAgain) {
  KoMoonBonusRules filled;
  filled.Start(8);
  const KoMoonBonusRules::SpinOutcome outcome = filled.AfterSpin(20);
  EXPECT_FALSE(outcome.struck);
  EXPECT_TRUE(outcome.ends);
  EXPECT_EQ(filled.bonusStrikesLeft(), KoMoonBonusRules::kMaxStrikes);
  // The end is reported once, so a caller that acts on it does not finish the bonus twice.
  EXPECT_FALSE(filled.AfterSpin(20).ends);

  // A trigger that already fills the grid: the first spin brings nothing new and ends it.
  KoMoonBonusRules full;
  full.Start(20);
  const KoMoonBonusRules::SpinOutcome first = full.AfterSpin(20);
  EXPECT_TRUE(first.struck);
  EXPECT_TRUE(first.ends);
}

}  // namespace
}  // namespace reelhall
