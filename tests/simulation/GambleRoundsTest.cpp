#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "maths/KoBetLadder.h"
#include "maths/RedrawControl.h"
#include "platform/base/Random.h"
#include "simulation/RoundGamble.h"
#include "simulation/WholeRounds.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::kZ99;
using testing::LoadMachine;

// A gamble for up to `wins` won deals pays the stake times 2^wins or nothing; each deal is won
// with chance 1/2, so the player collects once in 2^wins and the gamble returns its stake.
TEST(GambleRoundsTest, APolicyOfNWinsPaysTheStakeTimesTwoToTheNOnceInTwoToTheNGambles) {
  for (const int wins : {1, 2, 3, 5}) {
    SCOPED_TRACE(wins);
    platform::Random random(100 + static_cast<uint64_t>(wins));
    constexpr int kGambles = 400'000;
    constexpr int64_t kStake = 30;
    const int64_t top = kStake << wins;
    int64_t paid = 0;
    int collected = 0;
    std::vector<int> byDeals(static_cast<size_t>(wins) + 1);
    for (int i = 0; i < kGambles; ++i) {
      const GambleOutcome outcome = PlayGamble(kStake, wins, random);
      ASSERT_TRUE(outcome.paid == 0 || outcome.paid == top) << outcome.paid;
      ASSERT_GE(outcome.deals, 1);
      ASSERT_LE(outcome.deals, wins);
      if (outcome.paid > 0) {
        ASSERT_EQ(outcome.deals, wins) << "a collect comes after the last won deal only";
        ++collected;
      }
      ++byDeals[static_cast<size_t>(outcome.deals)];
      paid += outcome.paid;
    }
    const double p = std::ldexp(1.0, -wins);
    EXPECT_NEAR(static_cast<double>(collected) / kGambles, p, kZ99 * std::sqrt(p * (1 - p) / kGambles));
    // The pay over the stake: mean 1, variance 2^wins - 1.
    const double sd = std::sqrt(std::ldexp(1.0, wins) - 1);
    EXPECT_NEAR(static_cast<double>(paid) / (kStake * static_cast<double>(kGambles)), 1.0, kZ99 * sd / std::sqrt(kGambles));
    // Half of the gambles end at the first deal, lost.
    if (wins > 1) {
      EXPECT_NEAR(byDeals[1], kGambles / 2, kZ99 * std::sqrt(kGambles / 4.0));
    }
  }
}

TEST(GambleRoundsTest, NoWinsKeepTheStakeAndDoublingStopsAtTheLargestCoinAmount) {
  platform::Random random(5);
  const GambleOutcome kept = PlayGamble(70, 0, random);
  EXPECT_EQ(kept.paid, 70);
  EXPECT_EQ(kept.deals, 0);
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 2 + 1;
  GambleOutcome outcome;
  for (int i = 0; i < 64 && outcome.paid == 0; ++i) outcome = PlayGamble(kHuge, 1, random);
  EXPECT_EQ(outcome.paid, std::numeric_limits<int64_t>::max());
}

// Which rounds are gambled: a paying spin that started nothing else. A spin that started free
// games or a bonus is not (the gamble is put away before it can be pressed), nor one without a
// win.
TEST(GambleRoundsTest, OnlyAPaidSpinsWinThatStartedNothingIsGambled) {
  constexpr int kGambleFeature = 2;
  struct Case {
    const char* what;
    int64_t baseCoins;
    int startedFeature;  // -1: none
    bool gambled;
  };
  const Case cases[] = {
      {"a win alone", 400, -1, true},
      {"no win", 0, -1, false},
      {"a win that started free games", 400, 0, false},
      {"a win that started a bonus", 400, 1, false},
  };
  const RoundGamble gamble(3, kGambleFeature);
  platform::Random random(21);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int round = 0; round < 50; ++round) {
      RoundRecord record;
      record.baseCoins = c.baseCoins;
      if (c.startedFeature >= 0) record.featureStarts[static_cast<size_t>(c.startedFeature)] = 1;
      gamble.Play(record, random);
      const auto g = static_cast<size_t>(kGambleFeature);
      EXPECT_EQ(record.baseCoins, c.baseCoins) << "the base game keeps its win; the gamble's change is its own";
      if (!c.gambled) {
        EXPECT_EQ(record.featureStarts[g], 0);
        EXPECT_EQ(record.featureCoins[g], 0);
        EXPECT_EQ(record.total(), c.baseCoins);
        continue;
      }
      EXPECT_EQ(record.featureStarts[g], 1);
      EXPECT_GE(record.featureLength[g], 1);
      EXPECT_LE(record.featureLength[g], 3);
      EXPECT_TRUE(record.total() == 0 || record.total() == 8 * c.baseCoins) << record.total();
    }
  }
}

WholeRoundSettings GambleRun(const KoMachineDefinition& machine, int gambleWins, int64_t rounds) {
  WholeRoundSettings settings;
  settings.rounds = rounds;
  settings.threads = 4;
  settings.seed = 1717;
  settings.totalBet = KoBetLadder::kEntryLevels[0];
  settings.probRejectZero = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[0], machine.baseRTP, machine.stripsHitFreq);
  settings.gambleWins = gambleWins;
  return settings;
}

// Whole rounds with a gamble policy: the gamble draws from streams of its own, so the rounds are
// those of the run without it, the gamble's change comes on top, its share of the RTP lies
// inside its interval of 0 (each deal returns its stake) and the spread of a round's win grows.
// A machine that offers no gamble plays the same run whatever the policy.
TEST(GambleRoundsTest, APolicyAddsTheGambleToTheSameRoundsReturningNothingOnAverageAndWideningTheSpread) {
  struct MachineCase {
    const char* machine;
    bool offersGamble;
  };
  for (const MachineCase& c : {MachineCase{"RazidEdovu", true}, MachineCase{"Dirediruvo", true},
                               MachineCase{"ViredOrad", false}}) {
    SCOPED_TRACE(c.machine);
    const KoMachineDefinition machine = LoadMachine(c.machine);
    constexpr int64_t kRounds = 4'000'000;
    const WholeRoundResult never = WholeRounds::Run(machine, GambleRun(machine, 0, kRounds));
    const WholeRoundResult gambled = WholeRounds::Run(machine, GambleRun(machine, 3, kRounds));
    EXPECT_EQ(never.GambleFeature(), -1);
    const WholeRoundTally& a = never.tally;
    const WholeRoundTally& b = gambled.tally;
    EXPECT_EQ(a.baseCoins, b.baseCoins);
    EXPECT_EQ(a.freeSpins, b.freeSpins);
    EXPECT_EQ(a.hits, b.hits) << "a lost gamble still showed its spin's win";
    EXPECT_EQ(a.baseTally.creditsWon, b.baseTally.creditsWon);
    EXPECT_EQ(a.baseTally.zerosRejected, b.baseTally.zerosRejected);
    for (size_t k = 0; k < never.features.size(); ++k) {
      EXPECT_EQ(a.featureCoins[k], b.featureCoins[k]) << never.features[k];
      EXPECT_EQ(a.featureStarts[k], b.featureStarts[k]) << never.features[k];
      EXPECT_EQ(a.featureLength[k], b.featureLength[k]) << never.features[k];
    }
    if (!c.offersGamble) {
      EXPECT_EQ(gambled.features, never.features);
      EXPECT_TRUE(a.sumSquaredCoins == b.sumSquaredCoins);
      EXPECT_EQ(a.histogram.counts, b.histogram.counts);
      continue;
    }
    std::vector<std::string> expected = never.features;
    expected.emplace_back(RoundGamble::kFeature);
    ASSERT_EQ(gambled.features, expected);
    const int g = gambled.GambleFeature();
    ASSERT_EQ(g, static_cast<int>(never.features.size()));
    const auto gi = static_cast<size_t>(g);
    const int64_t gambles = b.featureStarts[gi];
    // A base-game win comes on roughly a spin in three to five; most start nothing.
    EXPECT_GT(gambles, kRounds / 8);
    EXPECT_LT(gambles, kRounds / 2);
    EXPECT_GT(b.featureLength[gi], gambles) << "some gambles play a second deal";
    EXPECT_LT(b.featureLength[gi], 2 * gambles) << "half of them end at the first";
    EXPECT_EQ(b.totalCoins(), a.totalCoins() + b.featureCoins[gi]);
    EXPECT_NEAR(gambled.rtp(), never.rtp() + gambled.FeatureRtp(g), 1e-12);
    // The gamble's change has mean 0 given the round, so it adds its variance to the round's:
    // the whole round's standard error bounds the gamble share's.
    EXPECT_NEAR(gambled.FeatureRtp(g), 0.0, kZ99 * gambled.standardError());
    EXPECT_GT(gambled.standardDeviation(), 1.05 * never.standardDeviation());
    EXPECT_GE(b.largestWin, a.largestWin);
    EXPECT_GT(b.histogram.counts[0], a.histogram.counts[0]) << "lost gambles leave rounds without a win";
  }
}

}  // namespace
}  // namespace reelhall
