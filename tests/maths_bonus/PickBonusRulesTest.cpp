/*
 * Checks the pick bonus, where each level deals a row of hidden values and a 0 is a strike. The
 * static rules deal rows, scale prizes and give the trigger's multiplier, while KoPickBonusRound
 * carries the level, strikes and total of one game. A round goes through Start, then Pick until a
 * prize or the last strike, NextLevel after a prize, and Finish at the end. The last test plays
 * many such rounds and compares their mean with ExpectedUnits.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "maths/bonus/KoPickBonusRules.h"
#include "platform/base/Random.h"

namespace reelhall {
namespace {

using Rules = KoPickBonusRules;
using Result = KoPickBonusRound::PickResult;

TEST(PickBonusRules, EveryDealIsTheLevelsRowShuffledWithOneStrikeOnLevelZeroAndTwoLater) {
  platform::Random random(7);
  for (int level = 0; level < Rules::kMaxLevels; ++level) {
    for (int deal = 0; deal < 50; ++deal) {
      Rules::Row dealt = Rules::Deal(level, random);
      const int strikes = static_cast<int>(std::count(dealt.begin(), dealt.end(), 0));
      EXPECT_EQ(strikes, level == 0 ? 1 : 2) << "level " << level;
      // Sorting a copy of the table row and the deal compares them as sets with repeats, so a lost
      // or doubled value fails while any order passes.
      Rules::Row row = Rules::kRewardsTable[static_cast<size_t>(level)];
      std::sort(dealt.begin(), dealt.end());
      std::sort(row.begin(), row.end());
      EXPECT_EQ(dealt, row) << "level " << level;
    }
  }
}

TEST(PickBonusRules, DealsPutEveryValueInEveryPlaceAboutEquallyOften) {
  platform::Random random(11);
  constexpr int kDeals = 40000;
  // Level 0 has a single strike, so these counts add up to kDeals and each place should hold it
  // about 10000 times, give or take 1000.
  std::array<int, Rules::kMaxNumOptions> strikeAt{};
  for (int i = 0; i < kDeals; ++i) {
    const Rules::Row dealt = Rules::Deal(0, random);
    for (size_t p = 0; p < dealt.size(); ++p)
      if (dealt[p] == 0) ++strikeAt[p];
  }
  for (int count : strikeAt) EXPECT_NEAR(count, kDeals / 4, kDeals / 40);
}

TEST(PickBonusRules, AValueScalesByMultiplierAndTotalBetOverTheUnitBetTruncated) {
  struct Case {
    int multiplier;
    int64_t units;
    int64_t totalBet;
    int unitBet;
    int64_t coins;
  };
  // The product is formed before the division: 30 * 10 / 25 is 12, while 30 / 25 * 10 in whole
  // numbers would give 10. A product too large for int64 gives the largest value.
  const Case cases[] = {
      {1, 4000, 100, 25, 16000},
      {2, 30, 50, 25, 120},
      {5, 2000, 250, 25, 100000},
      {1, 30, 10, 25, 12},  // 300 / 25 = 12
      {1, 50, 10, 25, 20},
      {1, 30, 7, 25, 8},    // 210 / 25 = 8.4, truncated
      {0, 2000, 1000, 25, 0},
      {1, 40, 100, 0, 0},   // no unit bet: nothing, not a division by 0
      {5, 4000, std::numeric_limits<int64_t>::max() / 2, 25, std::numeric_limits<int64_t>::max()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rules::Scaled(c.multiplier, c.units, c.totalBet, c.unitBet), c.coins)
        << c.multiplier << " x " << c.units << " x " << c.totalBet << " / " << c.unitBet;
}

TEST(PickBonusRules, ThreeFourAndFiveBonusSymbolsGiveMultipliersOneTwoAndFiveAndSixCountsAsFive) {
  struct Case {
    int count;
    KoSymbolType type;
    int multiplier;
  };
  const Case cases[] = {
      {2, KoSymbolType::SymbolBonus_1, 0}, {3, KoSymbolType::SymbolBonus_1, 1}, {4, KoSymbolType::SymbolBonus_1, 2},
      {5, KoSymbolType::SymbolBonus_1, 5}, {6, KoSymbolType::SymbolBonus_1, 5}, {3, KoSymbolType::SymbolFreeSpin_S_1, 0},
      {5, KoSymbolType::Symbol_1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rules::PayMultiplierForScatter(c.count, c.type), c.multiplier) << c.count << " of " << static_cast<int>(c.type);
}

// Plays a round picking the prize of each row (the highest) after `strikesBefore[level]` strikes.
int64_t PlayRound(KoPickBonusRound& round, const std::array<int, Rules::kMaxLevels>& strikesBefore) {
  // With multiplier 1 and both Finish arguments 25, the scaling cancels out and the result stays
  // in table units.
  round.Start(1);
  int level = 0;
  do {
    for (int s = 0; s < strikesBefore[static_cast<size_t>(level)]; ++s)
      if (round.Pick(0) == Result::StrikedOut) return round.Finish(25, 25);
    EXPECT_EQ(round.Pick(Rules::kRewardsTable[static_cast<size_t>(level)][3]), Result::Prize);
    ++level;
  } while (round.NextLevel());
  return round.Finish(25, 25);
}

TEST(PickBonusRules, TheFinishAddsTheStrikeBonusOnceForNoStrikeOrOneAndNothingForMore) {
  int64_t topPrizes = 0;
  // The prize sits last in each table row, at index 3, which is also the value PlayRound picks.
  for (const Rules::Row& row : Rules::kRewardsTable) topPrizes += row[3];
  struct Case {
    std::array<int, Rules::kMaxLevels> strikesBefore;
    int64_t total;
  };
  // No strike adds 4000 and one adds 1000. Two strikes still finish all levels but add nothing,
  // and the third ends the round with the prizes won so far.
  const Case cases[] = {
      {{}, topPrizes + 4000},
      {{0, 0, 0, 1}, topPrizes + 1000},
      {{0, 1, 0, 0, 0, 1}, topPrizes},
      // The third strike ends the game on level 2, after two prizes.
      {{0, 2, 1}, 50 + 80},
  };
  for (const Case& c : cases) {
    KoPickBonusRound round(3);
    EXPECT_EQ(PlayRound(round, c.strikesBefore), c.total);
    EXPECT_EQ(round.Finish(25, 25), c.total) << "a second finish adds nothing";
  }
}

TEST(PickBonusRules, TheExpectedWorthMatchesPlayedRoundsWithBlindPicks) {
  platform::Random random(3);
  constexpr int kRounds = 200000;
  double sum = 0;
  KoPickBonusRound round(3);
  for (int r = 0; r < kRounds; ++r) {
    round.Start(1);
    bool over = false;
    while (!over) {
      const Rules::Row dealt = Rules::Deal(round.level(), random);
      std::array<bool, Rules::kMaxNumOptions> picked{};
      for (;;) {
        // Stepping on from a taken tile favours some tiles, but the deal is already shuffled, so
        // the order of picking does not change the odds. A free tile is left because a level holds
        // at most two strikes among its four values.
        int tile = random.Range(0, Rules::kMaxNumOptions);
        while (picked[static_cast<size_t>(tile)]) tile = (tile + 1) % Rules::kMaxNumOptions;
        picked[static_cast<size_t>(tile)] = true;
        const Result result = round.Pick(dealt[static_cast<size_t>(tile)]);
        if (result == Result::Strike) continue;
        // NextLevel is called only after a prize; a struck-out round stops without moving on.
        over = result == Result::StrikedOut || !round.NextLevel();
        break;
      }
    }
    sum += static_cast<double>(round.Finish(25, 25));
  }
  // The argument is the number of strikes allowed, the same 3 the round was built with.
  const double expected = Rules::ExpectedUnits(3);
  EXPECT_NEAR(sum / kRounds, expected, expected * 0.01);
}

}  // namespace
}  // namespace reelhall
