/*
 * Checks the exact calculations of a machine's return against figures worked out by hand and
 * against each other. FullCycle plays through every combination of stops, ReelCounting reaches the
 * same return reel by reel where the machine allows it, and StripWindows is compared with the
 * prediction KoReelStrips makes for the game. RedrawTable then turns a return and a hit frequency
 * into the chance of re-drawing a losing spin that lifts the return to a target. Larger machines
 * run on shortened strips, because the cycle grows with the product of the strip lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "maths/KoReelStrips.h"
#include "simulation/FullCycle.h"
#include "simulation/RedrawTable.h"
#include "simulation/ReelCounting.h"
#include "simulation/StripWindows.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::LoadMachine;
using testing::Shortened;
using testing::TinyMachine;

// With one row a way is the line: the same figures whichever way the machine pays.
TEST(FullCycleTest, TinyMachineGivesTheFiguresWorkedOutByHand) {
  // The machine is built anew on each pass, so only wayPay differs between the two.
  for (const bool wayPay : {false, true}) {
    SCOPED_TRACE(wayPay ? "ways" : "lines");
    KoMachineDefinition machine = TinyMachine();
    machine.wayPay = wayPay;
    const FullCycleFigures figures = FullCycle::Run(machine, false, 3);
    EXPECT_EQ(figures.cycle, 24);
    // The five wins are 10, 10, 4, 2 and 2, which add up to 28 over 24 spins. Symbol_1 brings the
    // two tens, Symbol_2 the 4 and the scatter both twos; the figures below all follow from these.
    EXPECT_EQ(figures.hits, 5);
    EXPECT_DOUBLE_EQ(figures.rtp, 28.0 / 24);
    EXPECT_DOUBLE_EQ(figures.hitFrequency(), 5.0 / 24);
    EXPECT_DOUBLE_EQ(figures.meanSquare, (100 + 100 + 16 + 4 + 4) / 24.0);
    // The root of the mean square less the squared mean: 9.3333 - 1.3611 = 7.9722, so about 2.82.
    EXPECT_NEAR(figures.standardDeviation(), std::sqrt(224.0 / 24 - (28.0 / 24) * (28.0 / 24)), 1e-12);
    EXPECT_DOUBLE_EQ(figures.largestWin, 10);
    EXPECT_DOUBLE_EQ(figures.RecordsPerSpin(KoSymbolType::Symbol_1, 3), 2.0 / 24);
    EXPECT_DOUBLE_EQ(figures.RecordsPerSpin(KoSymbolType::Symbol_2, 3), 1.0 / 24);
    EXPECT_DOUBLE_EQ(figures.RecordsPerSpin(KoSymbolType::SymbolScatter_1, 2), 2.0 / 24);
    // A line of three must not be counted a second time as a line of two.
    EXPECT_DOUBLE_EQ(figures.RecordsPerSpin(KoSymbolType::Symbol_1, 2), 0);
    // A A A and A W A pay as A, B W B as B; the wild's own three never show.
    EXPECT_DOUBLE_EQ(figures.returnOf[static_cast<size_t>(KoSymbolType::Symbol_1)], 20.0 / 24);
    EXPECT_DOUBLE_EQ(figures.returnOf[static_cast<size_t>(KoSymbolType::Symbol_2)], 4.0 / 24);
    EXPECT_DOUBLE_EQ(figures.returnOf[static_cast<size_t>(KoSymbolType::SymbolScatter_1)], 4.0 / 24);
    EXPECT_EQ(figures.returnOf[static_cast<size_t>(KoSymbolType::SymbolWild_1)], 0);
    EXPECT_DOUBLE_EQ(figures.ShareOfReturn(KoSymbolType::Symbol_1), 20.0 / 28);
    EXPECT_EQ(figures.LongestRecord(), 3);
  }
}

// A scatter record counts as many symbols as the grid shows, more than there are reels.
TEST(FullCycleTest, ScatterRecordsLongerThanFiveKeepTheirLength) {
  const FullCycleFigures figures = FullCycle::Run(testing::FromText(testing::kManyScatters), false, 2);
  EXPECT_EQ(figures.cycle, 72);
  EXPECT_DOUBLE_EQ(figures.rtp, 2.5);
  for (int length = 1; length <= 5; ++length)
    EXPECT_EQ(figures.RecordsPerSpin(KoSymbolType::SymbolScatter_1, length), 0) << length;
  // A quarter of the 72 spins is 18 for each length from 6 to 9, and the four quarters together
  // make a whole.
  for (int length = 6; length <= 9; ++length)
    EXPECT_DOUBLE_EQ(figures.RecordsPerSpin(KoSymbolType::SymbolScatter_1, length), 0.25) << length;
  EXPECT_EQ(figures.LongestRecord(), 9);
  EXPECT_DOUBLE_EQ(figures.ShareOfReturn(KoSymbolType::SymbolScatter_1), 1);
}

// The parts of the return add up to it on machines of lines, ways, scatters and wilds.
TEST(FullCycleTest, EachSymbolsReturnAddsUpToTheRtp) {
  for (const char* name : {"TestLines", "TestWays", "ViredOrad", "Dirediruvo", "NovaLirudi"}) {
    const FullCycleFigures figures = FullCycle::Run(Shortened(LoadMachine(name), 14), false, 4);
    double sum = 0;
    int paying = 0;
    for (const double part : figures.returnOf) {
      sum += part;
      paying += part > 0;
    }
    // The tolerance scales with the return, as the rounding error of the sum does.
    EXPECT_NEAR(sum, figures.rtp, 1e-12 * figures.rtp) << name;
    // Guards against an empty check: with a single paying symbol the sum would match without any
    // splitting.
    EXPECT_GT(paying, 1) << name;
  }
}

TEST(FullCycleTest, AlwaysExpandingWildsAreEnumeratedExpandedOnRequest) {
  const KoMachineDefinition machine = testing::FromText(testing::kExpandingWilds);
  const FullCycleFigures plain = FullCycle::Run(machine, false, 2);
  EXPECT_DOUBLE_EQ(plain.rtp, 10.0 / 3);
  EXPECT_DOUBLE_EQ(plain.hitFrequency(), 1.0 / 3);
  // The empty braces leave out the progress callback to reach the last argument, which asks for
  // the expansion. Return and hit frequency both double, so a hit still pays 10 on average.
  const FullCycleFigures expanded = FullCycle::Run(machine, false, 2, {}, true);
  EXPECT_DOUBLE_EQ(expanded.rtp, 20.0 / 3);
  EXPECT_DOUBLE_EQ(expanded.hitFrequency(), 2.0 / 3);
}

TEST(FullCycleTest, WinsAreInTotalBets) {
  KoMachineDefinition machine = TinyMachine();
  machine.unitBet = 4;
  // The pays stay the same while the bet they are divided by grows to 4, so 28 / 24 = 1.1667
  // becomes 0.2917.
  EXPECT_DOUBLE_EQ(FullCycle::Run(machine, false, 1).rtp, 28.0 / 24 / 4);
}

TEST(FullCycleTest, FiguresDoNotDependOnTheThreads) {
  const KoMachineDefinition machine = Shortened(LoadMachine("TestWays"), 16);
  const FullCycleFigures one = FullCycle::Run(machine, false, 1);
  const FullCycleFigures many = FullCycle::Run(machine, false, 7);
  // Compared with EXPECT_EQ and no tolerance. Floating-point sums depend on the order of adding,
  // so the result must not hang on how the work was split; seven threads cannot share strips of 16
  // evenly.
  EXPECT_EQ(one.rtp, many.rtp);
  EXPECT_EQ(one.meanSquare, many.meanSquare);
  EXPECT_EQ(one.hits, many.hits);
  EXPECT_EQ(one.records, many.records);
  EXPECT_EQ(one.returnOf, many.returnOf);
}

// The report a progress bar draws: rising, and whole at the end.
TEST(FullCycleTest, ReportsProgressUpToTheWholeCycle) {
  const KoMachineDefinition machine = Shortened(LoadMachine("TestWays"), 16);
  std::vector<double> reports;
  double cycle = 0;
  // Appends to a plain vector without a lock, so this relies on Run making its reports one at a
  // time although it uses three threads.
  const FullCycleFigures figures = FullCycle::Run(machine, false, 3, [&](double done, double whole) {
    reports.push_back(done);
    cycle = whole;
  });
  ASSERT_FALSE(reports.empty());
  // Equal neighbours pass as well: a report may repeat a figure but not fall back.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), figures.cycle);
  EXPECT_EQ(cycle, figures.cycle);
}

TEST(FullCycleTest, FreeGameStripsAreEnumeratedOnRequest) {
  // TestLines' last free-game strip holds one more position: a second scatter.
  KoMachineDefinition machine = Shortened(LoadMachine("TestLines"), 12);
  machine.reelStripsFS[4] = "3 6 5 4 2 1 30 30 3 6 5 4 2";
  const FullCycleFigures base = FullCycle::Run(machine, false, 4);
  const FullCycleFigures free = FullCycle::Run(machine, true, 4);
  // The cycle is the product of the strip lengths, so a last strip of 13 positions in place of 12
  // scales it by 13 / 12.
  EXPECT_DOUBLE_EQ(free.cycle, base.cycle / 12 * 13);
  EXPECT_NE(free.rtp, base.rtp);
}

// Per-reel counting is exact on these machines (their symbols, rules and wild layout, on strips
// cut short): it must agree with the enumeration.
class ReelCountingAgreesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ReelCountingAgreesTest, WithTheFullCycle) {
  const KoMachineDefinition machine = Shortened(LoadMachine(GetParam()), 14);
  for (const bool freeGame : {false, true}) {
    const ReelCountingFigures counted = ReelCounting::Run(machine, freeGame);
    // Has to come before the comparison: a count that is not exact need not match the enumeration,
    // and its reason explains the failure.
    ASSERT_TRUE(counted.exact) << counted.reason;
    EXPECT_NEAR(counted.rtp, FullCycle::Run(machine, freeGame, 8).rtp, 1e-12) << "free game " << freeGame;
  }
}

// A machine belongs in this list only if ReelCounting is exact for both its base and its free-game
// strips.
INSTANTIATE_TEST_SUITE_P(Machines, ReelCountingAgreesTest,
                         ::testing::Values("TestLines", "TestWays", "ViredOrad", "VivaRodiZedi", "RazidEdovu"));

TEST(ReelCountingTest, TinyMachineByHand) {
  const ReelCountingFigures counted = ReelCounting::Run(TinyMachine(), false);
  ASSERT_TRUE(counted.exact);
  EXPECT_NEAR(counted.rtp, 28.0 / 24, 1e-12);
}

TEST(ReelCountingTest, SaysWhenItIsNotExact) {
  KoMachineDefinition crooked = TinyMachine();
  // The line visits the reels in the order 0, 2, 1.
  crooked.lines[0].line = {{0, 0}, {2, 0}, {1, 0}};  // not left to right
  EXPECT_FALSE(ReelCounting::Run(crooked, false).exact);
  EXPECT_FALSE(ReelCounting::Run(crooked, false).reason.empty());

  KoMachineDefinition ways = LoadMachine("TestWays");
  ways.reelStrips[0] = "20 " + ways.reelStrips[0];  // a wild on the first reel
  ways.reelStripsFS[0] = ways.reelStrips[0];
  EXPECT_FALSE(ReelCounting::Run(ways, false).exact);
}

TEST(StripWindowsTest, AStopShowsWhatThePredictionOfThatStartPositionShows) {
  const KoMachineDefinition machine = LoadMachine("TestLines");
  const StripWindows windows(machine, false);
  for (int column = 0; column < machine.columns; ++column) {
    KoReelStrips reel;
    reel.setColumn(column);
    reel.setRollTimes(machine.timings.rollTimes);
    // The reel gets the machine's own roll times and strips, because the prediction depends on
    // them as well as on the start position.
    reel.SetReelStrips(machine.reelStrips[column], machine.reelStripsFS[column]);
    platform::Random random(3);
    ASSERT_TRUE(reel.ParseStrips(machine.name, random));
    // The first and last stops lie at the seam of the strip, where a window that failed to wrap
    // round would show; 5 stands for the stops away from it.
    for (const int stop : {0, 5, windows.stops(column) - 1}) {
      // Fixes the start position explicitly, so the comparison does not rest on one drawn at
      // random while parsing.
      reel.setCurSymbolNode(stop);
      const std::vector<int> ids = reel.GetSymbolIDsAtEnd(machine.timings.minSpinDuration, machine.timings.eachReelStopDelay);
      for (int row = 0; row < machine.rows; ++row)
        EXPECT_EQ(static_cast<int>(windows.Window(column, stop)[row]), ids[row]) << column << "/" << stop << "/" << row;
    }
  }
}

TEST(RedrawTableTest, ProbabilitiesAndReturnsOfTheControl) {
  const auto table = RedrawTable::Build(0.9f, 0.3f, 0.9, 0.3);
  ASSERT_EQ(table.size(), 40u);
  const RedrawStep& step8 = table[8];  // target 0.95
  EXPECT_FLOAT_EQ(step8.targetRTP, 0.95f);
  // Re-drawing a zero with chance p lifts the return to rtp * (1 + p * (1 - hit frequency)). From
  // 0.9 to 0.95 at a hit frequency of 0.3, p is 0.05 / (0.9 * 0.7) = 0.0794.
  EXPECT_NEAR(step8.probRejectZero, 0.0793651, 1e-6);
  EXPECT_NEAR(step8.effectiveRTP, 0.95, 1e-6);
  // The boosted rows follow the 20 plain ones in the same order. Here the target is 0.1 above the
  // strips, twice the gap of row 8, so p doubles too.
  const RedrawStep& boosted8 = table[20 + 8];  // target 1.0
  EXPECT_TRUE(boosted8.boosted);
  EXPECT_NEAR(boosted8.probRejectZero, 0.1587302, 1e-6);
  EXPECT_NEAR(boosted8.effectiveRTP, 1.0, 1e-6);
  // Equality does not count as below: the flag is for targets strictly under the strips' return.
  EXPECT_FALSE(table[0].belowStrips);  // target equal to the strips: p = 0
  EXPECT_FLOAT_EQ(table[0].probRejectZero, 0);
}

TEST(RedrawTableTest, MarksTargetsTheControlCannotReach) {
  const auto low = RedrawTable::Build(0.95f, 0.3f, 0.95, 0.3);
  EXPECT_TRUE(low[0].belowStrips);  // 0.900 under the strips' 0.95: nothing re-drawn
  EXPECT_DOUBLE_EQ(low[0].effectiveRTP, 0.95);
  const auto weak = RedrawTable::Build(0.5f, 0.3f, 0.5, 0.3);
  const RedrawStep& top = weak.back();  // 1.014 boosted
  // A target of 1.014 would need p = 0.514 / (0.5 * 0.7), about 1.47. With p held at 1 the return
  // ends at 0.5 * 1.7 = 0.85, which is what Reach gives.
  EXPECT_TRUE(top.beyondReach);
  EXPECT_DOUBLE_EQ(top.effectiveRTP, RedrawTable::Reach(0.5, 0.3));
  EXPECT_DOUBLE_EQ(RedrawTable::Reach(0.5, 0.3), 0.85);
}

}  // namespace
}  // namespace reelhall
