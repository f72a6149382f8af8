/*
 * Checks the building blocks that decide which symbols land on the grid: cell arithmetic, the
 * growing table of flags, weighted random reels and reel strips. The random reels take weights and
 * the flag table, and are checked by exact picks and by counts over many seeded draws. The strips
 * go through SetReelStrips and ParseStrips before use, and the symbols they predict for the end of
 * a spin are compared with those that advancing step by step brings up.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "maths/Ko2DBoolArray.h"
#include "maths/KoCell.h"
#include "maths/KoReelRandom.h"
#include "maths/KoReelStrips.h"
#include "tests/maths/MathsTestSupport.h"

namespace reelhall::testing {
namespace {

TEST(KoCell, CellsWithEqualColumnAndRowAreEqual) {
  const KoCell a(2, 1), b(2, 1);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_NE(a, KoCell(1, 2));
  EXPECT_EQ(a.ToString(), "2, 1");
  EXPECT_EQ(KoCell(-1, 0).ToString(), "-1, 0");
  // GetHashCode takes no cell and cannot tell cells apart. KoCellHash must, even with column and
  // row swapped, which a plain sum of the two would not.
  EXPECT_EQ(KoCell::GetHashCode(), 0);
  std::unordered_set<KoCell> set{a, b, KoCell(1, 2)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_NE(KoCellHash{}(KoCell(1, 2)), KoCellHash{}(KoCell(2, 1)));
}

TEST(KoCell, FactoriesStepsAndArithmetic) {
  // Down is one row below row 0, so rows count upward.
  EXPECT_EQ(KoCell::Down().NextRow(), KoCell::Zero());
  EXPECT_EQ(KoCell::One(), KoCell(1, 1));
  EXPECT_EQ(KoCell::Up() + KoCell::Right(), KoCell::One());
  EXPECT_EQ(KoCell::Zero() - KoCell::One(), KoCell(-1, -1));
  EXPECT_EQ(KoCell::Left(), KoCell(-1, 0));
  EXPECT_EQ(KoCell(3, 4).NextColumn(), KoCell(4, 4));
  EXPECT_EQ(KoCell(3, 4).PreviousColumn(), KoCell(2, 4));
  EXPECT_EQ(KoCell(3, 4).PreviousRow(), KoCell(3, 3));
  EXPECT_EQ((platform::Vec2{10, 20} * KoCell(3, 2)), (platform::Vec2{30, 40}));
}

TEST(Ko2DBoolArray, ReadsFalseOutsideAndGrowsOnSet) {
  Ko2DBoolArray table;
  table.Set(2, 4, true);
  EXPECT_TRUE(table.Get(2, 4));
  EXPECT_FALSE(table.Get(2, 3));
  EXPECT_FALSE(table.Get(0, 0));
  EXPECT_FALSE(table.Get(9, 9));
  EXPECT_FALSE(table.Get(-1, 0));
  // Setting first index 2 needs entries 0 to 2, hence a size of 3; the reads outside did not grow
  // the table.
  EXPECT_EQ(table.l0.size(), 3u);
}

TEST(KoReelRandom, KeepsOnlyTheEntriesEnabledOnItsColumn) {
  const KoSymbolPercent percents[] = {{2, A}, {3, B}, {5, K}};
  Ko2DBoolArray enabled;
  // The first index is the entry's place in percents and the second the column. Column 1 keeps
  // entries 0 and 2, so the weights add up to 2 + 5 = 7, while B is enabled on column 0 only.
  enabled.Set(0, 1, true);
  enabled.Set(2, 1, true);
  enabled.Set(1, 0, true);
  const KoReelRandom reel(percents, enabled, 1);
  ASSERT_EQ(reel.symbols().size(), 2u);
  EXPECT_EQ(reel.symbols()[1].type, K);
  EXPECT_EQ(reel.totalChance(), 7);
}

TEST(KoReelRandom, WeightedWalkSkipsZeroWeightsAndEmptyEntries) {
  const KoSymbolPercent percents[] = {{2, A}, {0, B}, {6, K}};
  Ko2DBoolArray enabled;
  for (int i = 0; i < 3; ++i) enabled.Set(i, 0, true);
  const KoReelRandom reel(percents, enabled, 0);
  // The running weights are 2, 2 and 8. A draw that equals a running weight stays with the earlier
  // entry, so 2 gives A, and 2.001 passes over the zero weight of B to K. Past the total of 8
  // there is no entry left and SymbolNone comes back.
  const std::pair<float, KoSymbolType> cases[] = {{0, A}, {1, A}, {2, A}, {2.001f, K}, {8, K}, {8.5f, None}};
  for (auto [r, expected] : cases) EXPECT_EQ(reel.PickByWeight(r), expected) << r;

  const KoSymbolPercent withNone[] = {{5, None}, {1, A}};
  Ko2DBoolArray both;
  both.Set(0, 0, true);
  both.Set(1, 0, true);
  EXPECT_EQ(KoReelRandom(withNone, both, 0).PickByWeight(0), A);

  platform::Random random(3);
  std::map<KoSymbolType, int> drawn;
  for (int i = 0; i < 8000; ++i) ++drawn[reel.SmartRandomSymbol(random)];
  EXPECT_EQ(drawn.count(B), 0u);
  // A holds 2 of the total weight of 8, a quarter of the 8000 draws, and K the other three
  // quarters. The margin of 200 is about five standard deviations.
  EXPECT_NEAR(drawn[A], 2000, 200);
  EXPECT_NEAR(drawn[K], 6000, 200);
}

TEST(KoReelRandom, AReelWithNothingEnabledDrawsEmptyCells) {
  const KoSymbolPercent percents[] = {{2, A}};
  const KoReelRandom reel(percents, Ko2DBoolArray{}, 0);
  platform::Random random(1);
  EXPECT_EQ(reel.SmartRandomSymbol(random), None);
  EXPECT_EQ(reel.RandomSymbol(random), None);
}

TEST(KoReelRandom, UniformChoicesReachEveryCandidate) {
  // With weights this far apart a weighted draw would hardly ever return B, while RandomSymbol
  // must give it about half of the time.
  const KoSymbolPercent percents[] = {{100, A}, {0.001f, B}};
  Ko2DBoolArray enabled;
  enabled.Set(0, 0, true);
  enabled.Set(1, 0, true);
  const KoReelRandom reel(percents, enabled, 0);
  platform::Random random(5);
  std::map<KoSymbolType, int> uniform;
  std::map<KoSymbolType, int> any;
  for (int i = 0; i < 4000; ++i) {
    ++uniform[reel.RandomSymbol(random)];
    ++any[KoReelRandom::TrueRandom(random)];
  }
  EXPECT_NEAR(uniform[B], 2000, 200);
  EXPECT_EQ(any.size(), 34u);  // every member but SymbolNone, markers included
  EXPECT_EQ(any.count(None), 0u);
  EXPECT_EQ(any.count(KoSymbolType::WILD_START_ID), 1u);
}

TEST(KoReelRandom, TestLogsTheDrawsOfEachType) {
  const KoSymbolPercent percents[] = {{1, A}, {1, B}};
  Ko2DBoolArray enabled;
  enabled.Set(0, 0, true);
  enabled.Set(1, 0, true);
  LogCapture log;
  platform::Random random(11);
  KoReelRandom(percents, enabled, 0).Test(100, random);
  ASSERT_EQ(log.infos.size(), 2u);
  int total = 0;
  for (const std::string& line : log.infos) {
    EXPECT_TRUE(line.starts_with("Symbol_1: ") || line.starts_with("Symbol_2: ")) << line;
    total += std::stoi(line.substr(line.find(": ") + 2));
  }
  EXPECT_EQ(total, 100);
}

TEST(ParseReelStrip, ReadsIdentifiersSeparatedBySingleSpaces) {
  std::string error;
  EXPECT_EQ(ParseReelStrip("1 5 20", error), (std::vector<int>{1, 5, 20}));
  EXPECT_EQ(ParseReelStrip("3", error), (std::vector<int>{3}));
  EXPECT_EQ(ParseReelStrip("+4 -2", error), (std::vector<int>{4, -2}));
}

TEST(ParseReelStrip, RejectsBadTextNamingThePlace) {
  // Positions count pieces from 0, not characters, so the fault in "1 2 x3" is at 2. A doubled or
  // trailing space is reported at the empty piece it leaves: 1 for "1  2", 2 for "1 2 ". A tab
  // does not separate pieces, and a number too large for an int is refused rather than cut.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the strip is empty"},
      {" 1 2", "position 0: the strip starts with a space"},
      {"1 2 ", "position 2: the strip ends with a space"},
      {"1  2", "position 1: two spaces in a row"},
      {"1 2 x3", "position 2: piece \"x3\" is not an integer"},
      {"1 2.5", "position 1: piece \"2.5\" is not an integer"},
      {"1 ++2", "position 1: piece \"++2\" is not an integer"},
      {"1 -", "position 1: piece \"-\" is not an integer"},
      {"99999999999", "position 0: piece \"99999999999\" is not an integer"},
      {"1\t2", "position 0: piece \"1\t2\" is not an integer"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ParseReelStrip(text, error)) << text;
    EXPECT_EQ(error, expected) << text;
  }
}

class KoReelStripsTest : public ::testing::Test {
 protected:
  // Base strip 0 .. 99 (identifier = index) so positions read directly.
  void SetUp() override {
    std::string text;
    for (int i = 0; i < 100; ++i) text += (i ? " " : "") + std::to_string(i);
    strips.SetReelStrips(text, "7 8 9");
    ASSERT_TRUE(strips.ParseStrips("Test", random));
  }
  platform::Random random{17};
  KoReelStrips strips;
};

// The number of full turns is rollTimes times the spin time, to which each column past column 1
// adds one stop delay: 10 * (1.0 + (2 - 1) * 0.5) = 15. The first 14 turns pass 14 * 4 = 56
// positions, and the last turn leaves the next four on show.
TEST_F(KoReelStripsTest, SymbolsAtEndAreTheLastPositionsTheMotionPasses) {
  strips.setColumn(2);
  strips.setCount(4);
  strips.setRollTimes(10);
  for (int p : {0, 10, 50, 99}) {
    strips.setCurSymbolNode(p);
    // a = floor(10 * 1.5) = 15, s = 56: positions p + 57 .. p + 60
    const std::vector<int> expected = {(p + 57) % 100, (p + 58) % 100, (p + 59) % 100, (p + 60) % 100};
    EXPECT_EQ(strips.GetSymbolIDsAtEnd(1.0f, 0.5f), expected) << p;
  }
}

TEST_F(KoReelStripsTest, SymbolsAtEndAgreeWithAdvancingNodeByNode) {
  // The motion advances the position once per wrap; after a x count wraps the rows show the
  // last count positions passed.
  strips.setColumn(0);
  strips.setCurSymbolNode(42);
  const auto predicted = strips.GetSymbolIDsAtEnd(1.0f, 0.2f);  // a = floor(10 * 0.8) = 8
  std::vector<int> shown(4);
  // Each turn overwrites the four rows, so only the last one is left: steps 29 to 32 from position
  // 42 leave positions 71 to 74, where the prediction also has to land.
  for (int wrap = 0; wrap < 8 * 4; ++wrap) shown[wrap % 4] = strips.AdvanceSymbolNode();
  EXPECT_EQ(predicted, shown);
}

TEST_F(KoReelStripsTest, NoTurnsReadsFromTheCurrentPosition) {
  strips.setRollTimes(0);
  strips.setCurSymbolNode(98);
  // With zero turns reading starts at the position itself, not one past it, and wraps from 99 to
  // 0.
  EXPECT_EQ(strips.GetSymbolIDsAtEnd(1, 1), (std::vector<int>{98, 99, 0, 1}));
}

TEST_F(KoReelStripsTest, FreeGameSwitchesTheStripForTheNextStart) {
  strips.setCurSymbolNode(50);
  strips.setFreegame(true);
  EXPECT_EQ(strips.curReelStripList(), (std::vector<int>{7, 8, 9}));
  // Until the next random start the position stays on the base strip.
  EXPECT_EQ(strips.GetSymbolIDsAtEnd(0, 0), (std::vector<int>{50, 51, 52, 53}));
  // The new start moves reading to the free-game strip, whose three entries make location 4 the
  // same as 1.
  strips.SetRandomReelStartPosition(random);
  for (int id : strips.GetSymbolIDsAtEnd(1, 0.2f)) EXPECT_TRUE(id >= 7 && id <= 9);
  EXPECT_EQ(strips.GetSymbolIDAtLocation(1, true), 8);
  EXPECT_EQ(strips.GetSymbolIDAtLocation(4, true), 8);  // wraps around the ring
  EXPECT_EQ(strips.GetSymbolIDAtLocation(1, false), 1);
  EXPECT_EQ(strips.GetSymbolIDAtLocation(-1, false), 99);
}

TEST_F(KoReelStripsTest, RandomStartsCoverTheWholeStrip) {
  std::unordered_set<int> seen;
  // This gives about 50 draws per position, so missing one by chance is practically ruled out.
  for (int i = 0; i < 5000; ++i) {
    strips.SetRandomReelStartPosition(random);
    seen.insert(strips.curSymbolNode());
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(KoReelStrips, EmptyFreeGameTextCopiesTheBaseStrip) {
  KoReelStrips strips;
  strips.SetReelStrips("1 2 3", "");
  EXPECT_EQ(strips.reelStripFS(), "1 2 3");
  ASSERT_TRUE(strips.ParseStrips("Test"));
  EXPECT_EQ(strips.reelStripListFS(), strips.reelStripList());
}

TEST(KoReelStrips, SingleIdentifierShowsInEveryRow) {
  KoReelStrips strips;
  strips.SetReelStrips("3", "");
  ASSERT_TRUE(strips.ParseStrips("Test"));
  for (int i = 0; i < 5; ++i) {
    strips.SetRandomReelStartPosition();
    EXPECT_EQ(strips.GetSymbolIDsAtEnd(1, 0.2f), (std::vector<int>{3, 3, 3, 3}));
  }
}

TEST(KoReelStrips, BadStripIsLoggedWithMachineAndReelAndLeavesTheReelUnusable) {
  LogCapture log;
  KoReelStrips strips;
  strips.setColumn(3);
  // The base strip is good, but one bad strip makes the whole reel not ready; reads then return 0
  // for each row instead of failing.
  strips.SetReelStrips("1 2", "4  5");
  EXPECT_FALSE(strips.ParseStrips("Farm"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Machine Farm: reel 3 free-game strip: position 1: two spaces in a row");
  EXPECT_FALSE(strips.ready());
  EXPECT_EQ(strips.GetSymbolIDsAtEnd(1, 0.2f), (std::vector<int>{0, 0, 0, 0}));
  strips.SetRandomReelStartPosition();
  EXPECT_EQ(strips.AdvanceSymbolNode(), 0);
}

}  // namespace
}  // namespace reelhall::testing
