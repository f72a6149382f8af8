#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "maths/fast/KoMachineOutcomes.h"
#include "maths/fast/KoWindowCodes.h"
#include "simulation/StopDraw.h"
#include "simulation/StripWindows.h"
#include "simulation/WinHistogram.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

// Pearson's statistic of counts that should all be `expected`, against a bound six standard
// deviations above its mean: a fair draw stays below it, a skewed or coupled one does not.
void ExpectUniform(const std::vector<int64_t>& counts, double expected, const std::string& what) {
  double statistic = 0;
  for (const int64_t count : counts) statistic += (count - expected) * (count - expected) / expected;
  const double freedom = static_cast<double>(counts.size() - 1);
  EXPECT_LT(statistic, freedom + 6 * std::sqrt(2 * freedom)) << what;
}

// Each reel's stop is uniform over its strip, and neighbouring reels, the first and the last, and
// the control bits and the first and last reels are independent of each other: on one draw a
// spin, on two reels a draw (strips too long for one draw), and with an even number of reels.
TEST(StopDrawTest, StopsAndControlBitsAreUniformAndIndependent) {
  constexpr int64_t kSpins = 2'000'000;
  constexpr int kControlClasses = 16;  // the control bits' top four
  for (const std::vector<int>& reels :
       {std::vector{36, 37, 37, 35, 34}, std::vector{200, 190, 180, 170, 160}, std::vector{7, 5, 3, 4}}) {
    SCOPED_TRACE(reels.size() == 5 && reels[0] == 36 ? "one draw" : reels.size() == 5 ? "two reels a draw" : "four reels");
    const StopDraw draw(reels);
    platform::Random random(2027);
    const size_t last = reels.size() - 1;
    std::vector<std::vector<int64_t>> single(reels.size());
    for (size_t reel = 0; reel < reels.size(); ++reel) single[reel].assign(static_cast<size_t>(reels[reel]), 0);
    std::vector<std::vector<int64_t>> pairs(reels.size());  // reel k with k + 1; the last with reel 0
    for (size_t reel = 0; reel < reels.size(); ++reel)
      pairs[reel].assign(static_cast<size_t>(reels[reel] * reels[(reel + 1) % reels.size()]), 0);
    std::vector<int64_t> firstAndControl(static_cast<size_t>(reels[0] * kControlClasses), 0);
    std::vector<int64_t> lastAndControl(static_cast<size_t>(reels[last] * kControlClasses), 0);
    std::vector<int> stops(reels.size());
    for (int64_t spin = 0; spin < kSpins; ++spin) {
      const uint32_t control = draw.Draw(random, stops).controlBits;
      for (size_t reel = 0; reel < reels.size(); ++reel) {
        ASSERT_GE(stops[reel], 0);
        ASSERT_LT(stops[reel], reels[reel]);
        ++single[reel][static_cast<size_t>(stops[reel])];
        const size_t next = (reel + 1) % reels.size();
        ++pairs[reel][static_cast<size_t>(stops[reel] * reels[next] + stops[next])];
      }
      ++firstAndControl[static_cast<size_t>(stops[0] * kControlClasses + static_cast<int>(control >> 28))];
      ++lastAndControl[static_cast<size_t>(stops[last] * kControlClasses + static_cast<int>(control >> 28))];
    }
    for (size_t reel = 0; reel < reels.size(); ++reel) {
      const size_t next = (reel + 1) % reels.size();
      ExpectUniform(single[reel], static_cast<double>(kSpins) / reels[reel], "reel " + std::to_string(reel));
      ExpectUniform(pairs[reel], static_cast<double>(kSpins) / (reels[reel] * reels[next]),
                    "reels " + std::to_string(reel) + " and " + std::to_string(next));
    }
    ExpectUniform(firstAndControl, static_cast<double>(kSpins) / (reels[0] * kControlClasses), "first reel and control");
    ExpectUniform(lastAndControl, static_cast<double>(kSpins) / (reels[last] * kControlClasses), "last reel and control");
  }
}

// A draw also gives its first reels' stops as the one number the table of live lines keeps them
// by: triples of three reels, pairs of two on strips too long for triples (84 stops, the longest
// that still take one draw a spin), and nothing when the strips take more than one draw.
TEST(StopDrawTest, TheDrawPlacesItsStopsInTheTableOfLiveLines) {
  struct Case {
    int copies;  // of each TestLines strip (28 stops) one after the other
    int liveReels;
    bool placed;
  };
  for (const Case c : {Case{1, 3, true}, Case{3, 2, true}, Case{4, 2, false}}) {
    SCOPED_TRACE(c.copies * 28);
    KoMachineDefinition machine = testing::LoadMachine("TestLines");
    for (std::string& strip : machine.reelStrips) {
      const std::string once = strip;
      for (int k = 1; k < c.copies; ++k) strip += " " + once;
    }
    const StripWindows windows(machine, false);
    const KoWindowCodes codes(KoMachineOutcomes::Build(machine), windows.columnWindows(), windows.rows());
    ASSERT_EQ(codes.stops(0), 28 * c.copies);
    ASSERT_EQ(codes.liveReels(), c.liveReels);
    const StopDraw draw(codes);
    platform::Random random(9);
    std::vector<int> stops(static_cast<size_t>(codes.columns()));
    for (int spin = 0; spin < 100'000; ++spin) {
      const int64_t liveAt = draw.Draw(random, stops).liveAt;
      ASSERT_EQ(liveAt, c.placed ? static_cast<int64_t>(codes.LiveAt(stops)) : -1) << "spin " << spin;
    }
  }
}

// The control re-draws exactly the spins whose top 24 control bits, read as Random::Value()
// reads the top 24 bits of a draw, are at most the probability; the low 8 bits play no part.
TEST(RedrawThresholdTest, RedrawsExactlyWhereTheValueOfTheBitsIsAtMostTheProbability) {
  constexpr uint32_t kValues = uint32_t{1} << 24;
  for (const float probability :
       {-1.0f, 0.0f, 1e-7f, 0.05f, 1.0f / 3, 0.5f, 0.999999f, 1.0f, 5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(probability);
    const RedrawThreshold control(probability);
    int64_t wrong = 0;
    for (uint32_t value = 0; value < kValues; ++value) {
      const bool expected = static_cast<float>(value) / static_cast<float>(kValues - 1) <= probability;
      wrong += control.Redraws(value << 8 | (value * 37 & 0xFF)) != expected;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A coin win lands in the bin of its size in total bets, at the edges of every bin, for wins of
// no size and absurd size, and at total bets that divide evenly or not, or are no bet at all.
TEST(CoinBinsTest, BinsEveryWinWhereItsSizeInTotalBetsFalls) {
  for (const int64_t totalBet : {int64_t{1}, int64_t{3}, int64_t{20}, int64_t{1000}, int64_t{7919}, int64_t{0}, int64_t{-5}}) {
    SCOPED_TRACE(totalBet);
    const CoinBins bins(totalBet);
    std::vector<int64_t> wins{0, 1, -1, -1000, INT64_MIN, INT64_MAX, INT64_MAX - 1, int64_t{1} << 53, 999'999'999'999};
    for (const double edge : WinHistogram::kUpperEdges)
      for (const int64_t step : {-1, 0, 1}) wins.push_back(static_cast<int64_t>(edge) * totalBet + step);
    platform::Random random(5);
    for (int i = 0; i < 10'000; ++i) wins.push_back(random.Range(0, 200 * static_cast<int>(std::max<int64_t>(totalBet, 1))));
    for (const int64_t win : wins)
      EXPECT_EQ(bins.BinOf(win), WinHistogram::BinOf(static_cast<double>(win) / static_cast<double>(totalBet))) << win;
  }
}

}  // namespace
}  // namespace reelhall
