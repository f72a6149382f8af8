#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "maths/KoBetLadder.h"
#include "maths/RedrawControl.h"
#include "maths/bonus/KoMillRules.h"
#include "maths/bonus/KoRuleKind.h"
#include "simulation/FarmFigures.h"
#include "simulation/FarmRound.h"
#include "simulation/FullCycle.h"
#include "simulation/MonteCarlo.h"
#include "simulation/RoundModel.h"
#include "simulation/WholeRounds.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::kZ99;
using testing::LoadMachine;
using testing::Shortened;

WholeRoundSettings Rounds(int64_t rounds, int threads, uint64_t seed, float probRejectZero, int64_t totalBet = 1000) {
  WholeRoundSettings settings;
  settings.rounds = rounds;
  settings.threads = threads;
  settings.seed = seed;
  settings.probRejectZero = probRejectZero;
  settings.totalBet = totalBet;
  return settings;
}

void ExpectSameTally(const WholeRoundTally& a, const WholeRoundTally& b) {
  EXPECT_EQ(a.rounds, b.rounds);
  EXPECT_EQ(a.hits, b.hits);
  EXPECT_EQ(a.freeSpins, b.freeSpins);
  EXPECT_EQ(a.baseCoins, b.baseCoins);
  EXPECT_EQ(a.featureCoins, b.featureCoins);
  EXPECT_EQ(a.featureStarts, b.featureStarts);
  EXPECT_EQ(a.featureLength, b.featureLength);
  EXPECT_TRUE(a.sumSquaredCoins == b.sumSquaredCoins);
  EXPECT_EQ(a.largestWin, b.largestWin);
  EXPECT_EQ(a.histogram.counts, b.histogram.counts);
  EXPECT_EQ(a.baseTally.zerosRejected, b.baseTally.zerosRejected);
}

TEST(WholeRoundsTest, TheSameSeedGivesTheSameRoundsWhateverTheThreads) {
  const KoMachineDefinition farm = LoadMachine("ViredOrad");
  const WholeRoundResult one = WholeRounds::Run(farm, Rounds(300'001, 1, 99, 0.3f));
  const WholeRoundResult three = WholeRounds::Run(farm, Rounds(300'001, 3, 99, 0.3f));
  ExpectSameTally(one.tally, three.tally);
  EXPECT_EQ(one.tally.rounds, 300'001);
  EXPECT_GT(one.tally.featureStarts[FarmRound::kMill], 0);
  EXPECT_GT(one.tally.featureStarts[FarmRound::kFreeGames], one.tally.featureStarts[FarmRound::kMill]);
}

// Every shipped machine with rules of its own (a screen theme) plays them in whole rounds: a
// machine whose kind has no line in the round models would quietly play its paid spins alone.
TEST(WholeRoundsTest, EveryShippedMachineWithRulesOfItsOwnHasARoundModel) {
  int themed = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines")) {
    if (file.path().extension() != ".json") continue;
    const KoMachineDefinition machine = LoadMachine(file.path().stem().string());
    if (KoRuleKindOf(machine).empty()) continue;
    SCOPED_TRACE(machine.name);
    ++themed;
    EXPECT_FALSE(RoundModels::For(machine)->Features().empty()) << "kind " << KoRuleKindOf(machine);
  }
  EXPECT_GE(themed, 6);
}

// A machine without a round model plays its paid spin alone: the very spins the base-game
// simulation plays from the same seed, re-draws included, with the same sums (at a small total
// bet many wins are large ones, which the base simulation sums otherwise than small ones).
TEST(WholeRoundsTest, AMachineWithoutFeaturesPlaysTheBaseSimulationsSpins) {
  for (const char* name : {"TestLines", "TestWays"}) {
    for (const int64_t totalBet : {int64_t{1000}, int64_t{20}}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(totalBet));
      const KoMachineDefinition machine = LoadMachine(name);
      const WholeRoundResult rounds = WholeRounds::Run(machine, Rounds(200'000, 2, 7, 0.4f, totalBet));
      MonteCarloSettings base;
      base.spins = 200'000;
      base.threads = 2;
      base.seed = 7;
      base.probRejectZero = 0.4f;
      base.totalBet = totalBet;
      const MonteCarloResult spins = MonteCarlo::Run(machine, base);
      EXPECT_TRUE(rounds.features.empty());
      EXPECT_EQ(rounds.tally.baseCoins, spins.tally.creditsWon);
      EXPECT_EQ(rounds.tally.baseTally.hits, spins.tally.hits);
      EXPECT_EQ(rounds.tally.baseTally.zerosRejected, spins.tally.zerosRejected);
      EXPECT_EQ(rounds.tally.histogram.counts, spins.histogram.counts);
      const auto squares = static_cast<double>(rounds.tally.sumSquaredCoins);
      EXPECT_NEAR(spins.sumSquaredWins, squares, squares * 1e-12);
    }
  }
}

// Wilds that always expand, sampled spin by spin and enumerated over the expanded windows.
TEST(WholeRoundsTest, AlwaysExpandingWildsSampleTheExpandedFullCycle) {
  KoMachineDefinition machine = Shortened(LoadMachine("TestLines"), 16);
  machine.alwaysExpandingWild = true;
  const FullCycleFigures plain = FullCycle::Run(machine, false, 4);
  const FullCycleFigures expanded = FullCycle::Run(machine, false, 4, {}, true);
  ASSERT_GT(expanded.rtp, plain.rtp);
  constexpr int64_t kRounds = 1'000'000;
  const WholeRoundResult result = WholeRounds::Run(machine, Rounds(kRounds, 4, 3, -1));
  const double sd = expanded.standardDeviation();
  EXPECT_NEAR(result.BaseRtp(), expanded.rtp, kZ99 * sd / std::sqrt(static_cast<double>(kRounds)));
}

// The whole game of the farm machine and of the mill machine (the farm's rules on strips and a
// wheel of its own) against their exact figures: each part of the split inside its 99 % interval.
TEST(WholeRoundsTest, FarmRoundsFallInsideTheIntervalsOfTheExactFeatures) {
  for (const char* name : {"ViredOrad", "MelviDoran"}) {
    SCOPED_TRACE(name);
    const KoMachineDefinition farm = LoadMachine(name);
    const FarmFigures exact = FarmFigures::Compute(farm, 4);
    const FullCycleFigures base = FullCycle::Run(farm, false, 4);
    for (const int step : {0, 19}) {
      SCOPED_TRACE(step);
      const int64_t bet = KoBetLadder::kEntryLevels[static_cast<size_t>(step)];
      const float p = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[static_cast<size_t>(step)], farm.baseRTP,
                                       farm.stripsHitFreq);
      const double factor = 1 + (1 - base.hitFrequency()) * std::clamp(static_cast<double>(p), 0.0, 1.0);
      constexpr int64_t kRounds = 4'000'000;
      const WholeRoundResult sim = WholeRounds::Run(farm, Rounds(kRounds, 4, 2027 + step, p, bet));
      const double se = sim.standardError();
      const double whole = base.rtp * factor + exact.FeatureRtp(bet, factor);
      EXPECT_NEAR(sim.rtp(), whole, kZ99 * se);
      EXPECT_NEAR(sim.FeatureRtp(FarmRound::kFreeGames), exact.FreeGamesRtp(factor), kZ99 * se);
      // Triggers per round: a binomial count.
      double millChance = 0;
      for (const double c : exact.millTrigger) millChance += c * factor;
      const double starts = static_cast<double>(sim.tally.featureStarts[FarmRound::kMill]);
      EXPECT_NEAR(starts / kRounds, millChance, kZ99 * std::sqrt(millChance / kRounds));
    }
  }
}

// The mill's exact expectation against mills played out one by one.
TEST(WholeRoundsTest, TheMillsExactWorthMatchesPlayedMills) {
  const KoMachineDefinition farm = LoadMachine("ViredOrad");
  const FarmFigures exact = FarmFigures::Compute(Shortened(farm, 8), 2);
  const KoLFMillLayout wheel = KoLFMillLayout::Of(farm);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 3);
    platform::Random random(static_cast<uint64_t>(40 + i));
    constexpr int kMills = 200'000;
    double coins = 0, coinsSquared = 0, wilds = 0;
    for (int m = 0; m < kMills; ++m) {
      const KoMillTallies t = KoPlayMill(wheel, KoMillRules::SettingsForScatter(i + 3), random);
      coins += static_cast<double>(t.coins);
      coinsSquared += static_cast<double>(t.coins) * static_cast<double>(t.coins);
      wilds += t.expandWild;
    }
    const double mean = coins / kMills;
    const double sd = std::sqrt(coinsSquared / kMills - mean * mean);
    const FarmFigures::Mill& m = exact.mill[static_cast<size_t>(i)];
    EXPECT_NEAR(mean, m.coins, kZ99 * sd / std::sqrt(kMills));
    EXPECT_NEAR(wilds / kMills, m.expandWild, kZ99 * std::sqrt(m.expandWild * (1 - m.expandWild) / kMills));
  }
}

}  // namespace
}  // namespace reelhall
