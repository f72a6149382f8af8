#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "maths/KoBetLadder.h"
#include "simulation/FullCycle.h"
#include "simulation/MonteCarlo.h"
#include "maths/RedrawControl.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::LoadMachine;
using testing::Shortened;
using testing::TinyMachine;

// The default of -1 switches re-draws off, since a probability below zero never applies.
MonteCarloSettings Settings(int64_t spins, int threads, uint64_t seed, float probRejectZero = -1) {
  MonteCarloSettings settings;
  settings.spins = spins;
  settings.threads = threads;
  settings.seed = seed;
  settings.probRejectZero = probRejectZero;
  settings.totalBet = 1000;
  return settings;
}

TEST(MonteCarloTest, EverySpinIsAHitOrAMiss) {
  // 100,003 does not divide by 4, so the three spins left over must be played as well.
  const MonteCarloResult result = MonteCarlo::Run(LoadMachine("TestLines"), Settings(100'003, 4, 1, 0.5f));
  EXPECT_EQ(result.spins, 100'003);
  EXPECT_EQ(result.tally.hits + result.tally.misses, 100'003);
  EXPECT_GT(result.tally.zerosRejected, 0);
  // A spin is drawn again at most once, which bounds the re-draws by the number of spins.
  EXPECT_LE(result.tally.zerosRejected, result.tally.misses + result.tally.hits);
  int64_t binned = 0;
  for (int64_t count : result.histogram.counts) binned += count;
  EXPECT_EQ(binned, 100'003);
  // Every record of TestLines pays, so exactly the misses win nothing.
  EXPECT_EQ(result.histogram.counts[0], result.tally.misses);
  ASSERT_FALSE(result.convergence.empty());
  EXPECT_EQ(result.convergence.back().spins, 100'003);
  EXPECT_DOUBLE_EQ(result.convergence.back().rtp, result.rtp());
}

// Three threads twice show that a run repeats; eight show that the random numbers are not tied to
// how the work is divided. The comparisons are exact, the sum of squares included.
TEST(MonteCarloTest, TheSameSeedGivesTheSameRunWhateverTheThreads) {
  const KoMachineDefinition machine = LoadMachine("TestWays");
  const MonteCarloResult a = MonteCarlo::Run(machine, Settings(200'000, 3, 42, 0.3f));
  const MonteCarloResult b = MonteCarlo::Run(machine, Settings(200'000, 3, 42, 0.3f));
  const MonteCarloResult c = MonteCarlo::Run(machine, Settings(200'000, 8, 42, 0.3f));
  for (const MonteCarloResult* other : {&b, &c}) {
    EXPECT_EQ(a.tally.hits, other->tally.hits);
    EXPECT_EQ(a.tally.creditsWon, other->tally.creditsWon);
    EXPECT_EQ(a.tally.zerosRejected, other->tally.zerosRejected);
    EXPECT_EQ(a.tally.comboCounts, other->tally.comboCounts);
    EXPECT_EQ(a.sumSquaredWins, other->sumSquaredWins);
    EXPECT_EQ(a.histogram.counts, other->histogram.counts);
  }
  // The neighbouring seed must lead to a different run, otherwise the equalities above would prove
  // little.
  const MonteCarloResult d = MonteCarlo::Run(machine, Settings(200'000, 3, 43, 0.3f));
  EXPECT_NE(a.tally.creditsWon, d.tally.creditsWon);
}

TEST(MonteCarloTest, ReportsProgressUpToEverySpin) {
  MonteCarloSettings settings = Settings(300'000, 3, 8);
  std::vector<int64_t> reports;
  // Appends without a lock and expects rising counts, so Run has to report one call at a time and
  // in order.
  settings.progress = [&](int64_t done) { reports.push_back(done); };
  MonteCarlo::Run(LoadMachine("TestLines"), settings);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), 300'000);
}

TEST(MonteCarloTest, NothingIsReDrawnBelowZeroOrInFreeGames) {
  const KoMachineDefinition machine = LoadMachine("TestLines");
  EXPECT_EQ(MonteCarlo::Run(machine, Settings(20'000, 2, 5, -0.1f)).tally.zerosRejected, 0);
  // With this probability each losing spin of a base game would be drawn again; only the free-game
  // flag set next prevents it.
  MonteCarloSettings free = Settings(20'000, 2, 5, 5.0f);
  free.freeGame = true;
  EXPECT_EQ(MonteCarlo::Run(machine, free).tally.zerosRejected, 0);
  // Above 1 every losing first outcome is drawn again.
  const MonteCarloResult all = MonteCarlo::Run(machine, Settings(20'000, 2, 5, 5.0f));
  // Each final miss was itself preceded by a rejected loss, and the losses that turned into hits
  // come on top.
  EXPECT_GT(all.tally.zerosRejected, all.tally.misses);
}

// Wilds that always expand do so before every simulated evaluation, as on the screen: the
// return is that of the expanded grids (20/3), not of the strips alone (10/3).
TEST(MonteCarloTest, AlwaysExpandingWildsExpandOnEverySpin) {
  const KoMachineDefinition machine = testing::FromText(testing::kExpandingWilds);
  for (const bool freeGame : {false, true}) {
    MonteCarloSettings settings = Settings(60'000, 2, 11);
    settings.freeGame = freeGame;
    // A spin pays 10 with chance 2/3: a standard error of 0.019.
    EXPECT_NEAR(MonteCarlo::Run(machine, settings).rtp(), 20.0 / 3, 0.06) << "free game " << freeGame;
  }
}

TEST(MonteCarloTest, LineBetDropsTheFraction) {
  KoMachineDefinition machine = TinyMachine();
  machine.unitBet = 20;
  // 250 / 20 = 12.5, and the half credit is dropped.
  EXPECT_EQ(MonteCarlo::LineBet(machine, 250), 12);
  machine.unitBet = 0;  // one pay line
  EXPECT_EQ(MonteCarlo::LineBet(machine, 250), 250);
}

// The simulated return must lie within the 99 % interval around the exact one, with and without
// the re-draw control (which gives rtp x (1 + (1 - hit frequency) x p) with the second moment
// scaled alike, since a re-drawn spin is a fresh one).
struct IntervalCase {
  const char* machine;
  // Negative means no re-draw; the test clamps it to 0, which leaves the exact figures unscaled.
  float probRejectZero;
};

class SimulatedRtpTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SimulatedRtpTest, LiesInsideThe99PercentIntervalOfTheExactRtp) {
  // Strips cut short keep the enumeration quick; the simulation does not care.
  const KoMachineDefinition machine = Shortened(LoadMachine(GetParam().machine), 16);
  const FullCycleFigures exact = FullCycle::Run(machine, false, 8);
  const double p = std::clamp(static_cast<double>(GetParam().probRejectZero), 0.0, 1.0);
  // The share of losing spins times p gets a second, fresh draw. With a hit frequency of 0.3 and p
  // = 0.4 the return grows by the factor 1 + 0.7 x 0.4 = 1.28.
  const double scale = 1 + (1 - exact.hitFrequency()) * p;
  const double mean = exact.rtp * scale;
  // The mean square grows by the same factor, but the mean enters squared, so the deviation has to
  // be worked out anew and cannot simply be scaled.
  const double sd = std::sqrt(exact.meanSquare * scale - mean * mean);
  constexpr int64_t kSpins = 1'000'000;
  const MonteCarloResult result = MonteCarlo::Run(machine, Settings(kSpins, 8, 2024, GetParam().probRejectZero));
  // Half the 99 % interval of a mean: a deviation of 5 over a million spins allows 2.575829 x 5 /
  // 1000, about 0.013. The fixed seed keeps the outcome the same from run to run; with changing
  // seeds about one run in a hundred would fall outside.
  const double halfWidth = 2.575829 * sd / std::sqrt(static_cast<double>(kSpins));
  EXPECT_NEAR(result.rtp(), mean, halfWidth);
  EXPECT_NEAR(result.standardDeviation(), sd, sd * 0.05);
}

INSTANTIATE_TEST_SUITE_P(Machines, SimulatedRtpTest,
                         ::testing::Values(IntervalCase{"TestLines", -1}, IntervalCase{"TestLines", 0.4f},
                                           IntervalCase{"ViredOrad", -1}, IntervalCase{"VivaRodiZedi", 0.25f}));

// A machine at the edge of every range the loader accepts: the top reward on every length, the
// slowest timings (reel 0 scrolls one stop delay less, so that delay stays below the spin), the smallest base return and the highest hit frequency. Every reel shows
// only the wild, so every spin pays the most the machine can.
std::string LargestMachine(bool wayPay, int columns, int rows, int lines, int wildMultiplier) {
  std::string text = R"({"name": "Largest", "columns": )" + std::to_string(columns) +
                     R"(, "rows": )" + std::to_string(rows) + R"(, "unitBet": 0, "wayPay": )" +
                     (wayPay ? "true" : "false") + R"(, "baseRTP": 0.01, "stripsHitFreq": 0.99,
    "timings": {"rollTimes": 100, "minSpinDuration": 10, "eachReelStopDelay": 9.5, "startDuration": 10,
                "bounceDuration": 10, "eachReelStartDelay": 10, "reelPauseDelay": 10},
    "symbols": [{"type": "SymbolWild_1", "animation": {"duration": 60, "delay": 60},
                 "rule": {"reward": [10000], "wildMultiplierAmount": )" +
                     std::to_string(wildMultiplier) + R"(, "scatterMinMain": 64, "scatterMinFreespin": 64}}],
    "percents": [{"type": "SymbolWild_1", "percent": 1000000}], "reels": [)";
  for (int column = 0; column < columns; ++column) text += std::string(column ? ", " : "") + R"({"strip": "20"})";
  text += R"(], "lines": [)";
  for (int line = 0; line < lines; ++line) {
    text += std::string(line ? ", " : "") + R"({"number": )" + std::to_string(line + 1) + R"(, "cells": [)";
    for (int column = 0; column < columns; ++column)
      text += std::string(column ? ", " : "") + "[" + std::to_string(column) + ", " + std::to_string(line % rows) + "]";
    text += "]}";
  }
  return text + "]}";
}

struct LargestCase {
  const char* what;
  std::string text;
  double spinWin;  // in total bets
};

void PrintTo(const LargestCase& c, std::ostream* out) { *out << c.what; }

class LargestAcceptedMachine : public ::testing::TestWithParam<LargestCase> {};

// Run under the sanitizer build, a wrap or an undefined cast anywhere on the way is a failure.
TEST_P(LargestAcceptedMachine, EvaluatesAndSimulatesInRange) {
  auto loaded = MachineLoader::FromText(GetParam().text, "Largest");
  ASSERT_TRUE(loaded.machine) << loaded.errors.front();
  const KoMachineDefinition& machine = *loaded.machine;
  EXPECT_EQ(FullCycle::Run(machine, false, 1).largestWin, GetParam().spinWin);

  const float probRejectZero = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP.back() + 0.05f, machine.baseRTP,
                                                machine.stripsHitFreq);
  EXPECT_TRUE(std::isfinite(probRejectZero));
  MonteCarloSettings settings = Settings(2000, 2, 7, probRejectZero);
  settings.totalBet = KoBetLadder::kEntryLevels.back();
  const MonteCarloResult result = MonteCarlo::Run(machine, settings);
  const double coins = GetParam().spinWin * static_cast<double>(settings.totalBet) * 2000;
  const int64_t expected = coins >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(coins);
  EXPECT_EQ(result.tally.creditsWon, expected);
  EXPECT_EQ(result.tally.hits, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargestAcceptedMachine,
    ::testing::Values(
        // 1000 lines of three wilds at 10 each: 10,000 x 1000 per line, over 1000 units.
        LargestCase{"ThousandWildLines", LargestMachine(false, 3, 8, 1000, 10), 1e7},
        // 8^8 ways of 10,000 on one unit: the coin total saturates within a few spins.
        LargestCase{"EightByEightWays", LargestMachine(true, 8, 8, 0, 1000), 10000.0 * (1 << 24)}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace reelhall
