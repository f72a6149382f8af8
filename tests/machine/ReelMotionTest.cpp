// Reel motion on a built machine screen with square 100-unit cells: whole turns, wraps in row
// order however far a frame jumps, the phases' heights and each reel's stop.
#include <algorithm>
#include <cmath>

#include "machine/KoReel.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

constexpr float kCell = 100;

nlohmann::json SquareCellMachine() {
  nlohmann::json machine = FixtureMachineJson();
  machine["screen"]["reelsArea"] = {{"x", 140}, {"y", 120}, {"width", 5 * kCell}, {"height", 3 * kCell}};
  // A bounce of 12 frames puts its deepest point on a frame.
  machine["timings"]["bounceDuration"] = 0.2;
  return machine;
}

class ReelMotion : public MachineFixture {
 protected:
  void SetUp() override { Build(SquareCellMachine()); }

  KoReel& reel(int column) { return *reels().reels[size_t(column)]; }
  float Y(KoReel& r, int index) { return r[index]->node()->localPosition().y; }
  int StripAt(KoReel& r, int position) {
    const auto& strip = r.strips().reelStripList();
    const int size = int(strip.size());
    return strip[size_t(((position % size) + size) % size)];
  }
  int Advanced(KoReel& r, int from) {
    const int size = int(r.strips().reelStripList().size());
    return ((r.strips().curSymbolNode() - from) % size + size) % size;
  }
  // The nodes' types from the bottom place up must be the strip window `covered` cells on.
  void ExpectWindowAfter(KoReel& r, int start, int covered) {
    std::vector<KoSymbol*> byHeight;
    for (int i = 0; i < r.count(); ++i) byHeight.push_back(r[i]);
    std::sort(byHeight.begin(), byHeight.end(),
              [](KoSymbol* a, KoSymbol* b) { return a->node()->localPosition().y < b->node()->localPosition().y; });
    for (int rank = 0; rank < r.count(); ++rank) {
      const float y = byHeight[size_t(rank)]->node()->localPosition().y;
      EXPECT_NEAR(std::fmod(y - kCell / 2 + 100 * kCell, kCell), 0, 0.01f) << "off the cell grid: " << y;
      EXPECT_EQ(int(byHeight[size_t(rank)]->type()), StripAt(r, start + covered - r.count() + 1 + rank))
          << "after " << covered << " cells, place " << rank;
    }
  }
};

TEST_F(ReelMotion, FifteenTurnsOfFourNodesEndWhereTheyStartedSixtyPositionsOn) {
  KoReel& r = reel(0);
  ASSERT_EQ(r.count(), 4);
  std::vector<float> start;
  for (int i = 0; i < r.count(); ++i) start.push_back(Y(r, i));
  const int from = r.strips().curSymbolNode();
  r.Parallax(15, {0, kCell * 0.5f - kCell}, {0, kCell * 0.5f + kCell * 3}, 1.0f);
  harness.advance(1.1);
  for (int i = 0; i < r.count(); ++i) EXPECT_FLOAT_EQ(Y(r, i), start[size_t(i)]) << "node " << i;
  EXPECT_EQ(Advanced(r, from), 60 % int(r.strips().reelStripList().size()));
  // Row i shows strip position p + n x roll - n + 1 + i.
  for (int i = 0; i < r.count(); ++i) EXPECT_EQ(int(r[i]->type()), StripAt(r, from + 60 - 4 + 1 + i));
}

TEST_F(ReelMotion, AFrameCoveringManyCellsWrapsEveryNodeInRowOrder) {
  KoReel& r = reel(2);
  const int from = r.strips().curSymbolNode();
  const int size = int(r.strips().reelStripList().size());
  // Ten turns of 4 nodes in 1/18 s: each 1/60 s frame moves 0.3 of the scroll, 12 cells.
  r.Parallax(10, {0, kCell * 0.5f - kCell}, {0, kCell * 0.5f + kCell * 3}, 1.0f / 18);
  int covered = 0, previous = from;
  std::vector<int> steps;
  for (int frame = 0; frame < 6; ++frame) {
    harness.advanceFrames(1);
    // One wrap per cell covered; a frame covers fewer cells than the strip is long.
    const int step = ((r.strips().curSymbolNode() - previous) % size + size) % size;
    previous = r.strips().curSymbolNode();
    covered += step;
    steps.push_back(step);
    if (covered >= r.count()) ExpectWindowAfter(r, from, covered);
  }
  EXPECT_EQ(covered, 40);
  EXPECT_NE(std::find(steps.begin(), steps.end(), 12), steps.end());
}

TEST_F(ReelMotion, TheLiftPeaksASixthOfACellUpAndTheBounceDipsHalfACellDown) {
  KoReel& r = reel(0);
  const float rest = Y(r, 0);
  reels().Spin();
  float highest = rest, lowest = rest;
  // Reel 0 at 60 frames a second: lift frames 1-15, scroll 16-63 (moving down onto its place
  // at the end, so above it), bounce 64-75.
  for (int frame = 1; frame <= 80; ++frame) {
    harness.advanceFrames(1);
    if (frame <= 15) highest = std::max(highest, Y(r, 0));
    if (frame >= 62) lowest = std::min(lowest, Y(r, 0));
  }
  EXPECT_NEAR(highest - rest, kCell / 6, 0.01f * kCell);
  EXPECT_NEAR(rest - lowest, kCell / 2, 0.01f * kCell);
  EXPECT_FLOAT_EQ(Y(r, 0), rest);
}

TEST_F(ReelMotion, ReelsStopLeftToRightEachAfterItsOwnScrollWithoutMakingNodes) {
  const int nodes = CountNodes(reels().node());
  reels().Spin();
  // The spin has drawn the start positions; the reels move from the next frame on.
  std::vector<int> from;
  for (KoReel* r : reels().reels) from.push_back(r->strips().curSymbolNode());
  double clock = 0;
  for (int k = 0; k < 5; ++k) {
    // Reel k waits k x 0.1, lifts 0.25 and scrolls (k - 1) x 0.2 + 1.0 s: reel 0 0.8 s, reel 4 1.6 s.
    const double scrollEnd = k * 0.1 + 0.25 + (k - 1) * 0.2 + 1.0;
    while (clock < scrollEnd - 0.02) {
      harness.advanceFrames(1);
      clock += 1.0 / 60;
      ASSERT_EQ(CountNodes(reels().node()), nodes);
    }
    EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), k) << "reel " << k;
    harness.advance(0.04);
    clock += 0.04;
    EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), k + 1) << "reel " << k;
  }
  ASSERT_TRUE(harness.advanceUntil(1, [&] { return idle(); }));
  for (int k = 0; k < 5; ++k) {
    // Whole turns: floor(10 x scroll time) of them, four positions each.
    const int turns = int(std::floor(10 * ((k - 1) * 0.2f + 1.0f)));
    EXPECT_EQ(Advanced(reel(k), from[size_t(k)]), (4 * turns) % int(reel(k).strips().reelStripList().size()))
        << "reel " << k;
  }
}

}  // namespace
}  // namespace reelhall::testing
