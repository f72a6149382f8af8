/*
 * Checks how symbol grids become win records and coins, for pay lines, ways and scatters. A case
 * first changes entries of the fixture's pay table and then lays out a grid; that order matters,
 * because the grid gets a copy of the rules as they stand at that moment. The records that come
 * back point at the grid's symbols and at the lines passed in, so both must stay alive while
 * records are read. Two cases also run the plain-grid evaluator, one of them on 2000 random grids,
 * to hold both views to the same results.
 */
#include <gtest/gtest.h>

#include <map>

#include "machine/KoFindMatchManager.h"
#include "maths/fast/KoGridEvaluator.h"
#include "maths/KoMatchFinder.h"
#include "platform/base/Random.h"
#include "tests/machine/EngineTestSupport.h"

namespace reelhall::testing {
namespace {

// The pay table most cases use; a test changes a rule before building its grid.
class EvaluationTest : public ::testing::Test {
 protected:
  // The reward at index n - 1 belongs to n of a kind: three A pay 5, five A pay 20. X pays
  // nothing, which makes it the filler for cells that should not win.
  EvaluationTest() {
    rules[A] = Pays({0, 0, 5, 10, 20});
    rules[B] = Pays({0, 0, 4, 8, 16});
    rules[K] = Pays({0, 0, 2, 4, 8});
    rules[Q] = Pays({0, 0, 1, 2, 3});
    rules[J] = Pays({0, 0, 1, 2, 3});
    rules[X] = Pays({});
    rules[W] = Pays({0, 5, 10, 20, 50});
    rules[W2] = Pays({0, 1, 2, 3, 4});
    rules[S1] = Pays({0, 0, 3, 10, 50});
    rules[S2] = Pays({0, 0, 2, 5, 10});
  }

  // Later changes to `rules` do not reach a grid already made. The previous grid is destroyed
  // here, so references to it and the symbol pointers in its records become invalid.
  TestGrid& Grid(std::vector<std::vector<KoSymbolType>> columns) {
    std::vector<std::pair<KoSymbolType, KoRule>> list(rules.begin(), rules.end());
    _grid = std::make_unique<TestGrid>(MakeData(std::move(list)), std::move(columns));
    return *_grid;
  }

  // One line along the bottom row, evaluated on a grid whose bottom row is `row`.
  KoPaylineList BottomLine(std::vector<KoSymbolType> row) {
    std::vector<std::vector<KoSymbolType>> columns;
    for (KoSymbolType type : row) columns.push_back({type, X, X});
    // A member and not a local, because each record keeps a pointer to its line and the caller
    // reads the records after this returns.
    _lines = {LineThroughRows(1, std::vector<int>(row.size(), 0))};
    return Grid(std::move(columns)).Evaluate(_lines, false);
  }

  std::map<KoSymbolType, KoRule> rules;
  std::vector<KoLine> _lines;

 private:
  std::unique_ptr<TestGrid> _grid;
};

std::vector<KoSymbolType> TypesOf(const KoSymbolList<KoSymbol*>& symbols) {
  std::vector<KoSymbolType> types;
  for (KoSymbol* symbol : symbols) types.push_back(symbol->type());
  return types;
}

TEST_F(EvaluationTest, LineCountsMatchingSymbolsFromTheLeft) {
  const auto wins = BottomLine({A, A, A, B, B});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, A);
  EXPECT_EQ(wins[0]->count(), 3);
  EXPECT_EQ(wins[0]->win, 5);
  EXPECT_EQ(wins[0]->line, &_lines[0]);
}

// Four A pay 10 and the two wilds multiply by 2 x 2, giving 40. The wilds alone would be two W, 5
// x 4 = 20, so the longer line is the one recorded.
TEST_F(EvaluationTest, LeadingWildsMultiplyAndLoseToTheLongerLine) {
  rules[W].wildMultiplierAmount = 2;
  const auto wins = BottomLine({W, W, A, A, X});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, A);
  EXPECT_EQ(wins[0]->count(), 4);
  EXPECT_EQ(wins[0]->multiplier, 4);
  EXPECT_EQ(wins[0]->numWildsOnLeft, 2);
  EXPECT_EQ(wins[0]->win, 10 * 4);
}

// At equal wins the record is the shorter run of wilds, so count and symbols cover the first two
// cells and not the A cells after them.
TEST_F(EvaluationTest, TieBetweenLineAndLeadingWildsGoesToTheWilds) {
  rules[W].wildMultiplierAmount = 2;
  rules[W].reward = {0, 10};  // W's Win(2) x 4 = 40 = A's Win(4) x 4
  const auto wins = BottomLine({W, W, A, A, X});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, W);
  EXPECT_EQ(wins[0]->count(), 2);
  EXPECT_EQ(wins[0]->win, 40);
  EXPECT_EQ(TypesOf(wins[0]->symbols), (std::vector<KoSymbolType>{W, W}));
}

// Each of the five wilds brings its factor of 2, so the multiplier is 2 to the fifth, 32, and the
// win is 1600.
TEST_F(EvaluationTest, LineOfWildsPaysTheWildTimesEveryWildsFactor) {
  rules[W].wildMultiplierAmount = 2;
  const auto wins = BottomLine({W, W, W, W, W});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, W);
  EXPECT_EQ(wins[0]->count(), 5);
  EXPECT_EQ(wins[0]->win, 50 * 32);
}

// numWildsOnLeft counts wilds before the first other symbol and is 0 here, while the multiplier
// still takes in the wild in the middle: three of a kind pay 5, times 3 is 15.
TEST_F(EvaluationTest, WildAfterTheFirstNonWildStillMultiplies) {
  rules[W].wildMultiplierAmount = 3;
  const auto wins = BottomLine({A, W, A, X, X});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->numWildsOnLeft, 0);
  EXPECT_EQ(wins[0]->multiplier, 3);
  EXPECT_EQ(wins[0]->win, 15);
}

TEST_F(EvaluationTest, OnlyTheAddedSymbolsRuleDecidesOtherMatchingTypes) {
  // B itself accepts A, so it extends the A line across the wild to three symbols.
  rules[B].otherMatchingTypes = {A};
  auto wins = BottomLine({A, W, B, X, X});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, A);
  EXPECT_EQ(wins[0]->count(), 3);

  // With the lists swapped, A accepts B, but B, the symbol being added, no longer accepts A. The
  // line stops after A and W.
  rules[B].otherMatchingTypes = {};
  rules[A].otherMatchingTypes = {B};
  rules[W].reward = {};
  // Two of a kind must pay here, or the shortened line would leave no record to count.
  rules[A].reward = {0, 1};
  wins = BottomLine({A, W, B, X, X});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->count(), 2);
}

TEST_F(EvaluationTest, ScatterEndsALine) {
  // A scatter in the first cell leaves the line nothing to count, even with four A behind it.
  EXPECT_TRUE(BottomLine({S1, A, A, A, A}).empty());
  rules[A].reward = {0, 7};
  // The A cells behind the scatter are not added: the line pays for two A, not four.
  const auto wins = BottomLine({A, A, S1, A, A});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->count(), 2);
  EXPECT_EQ(wins[0]->win, 7);
}

// The line's four entries name {0, 0} twice and so cover three different cells, which gives three
// A.
TEST_F(EvaluationTest, LinePassingACellTwiceCountsItOnce) {
  KoLine line;
  line.number = 1;
  line.line = {{0, 0}, {0, 0}, {1, 0}, {2, 0}};
  const std::vector<KoLine> lines = {line, KoLine{2, "", {}}};
  const auto wins = Grid({{A, X, X}, {A, X, X}, {A, X, X}}).Evaluate(lines, false);
  ASSERT_EQ(wins.size(), 1u);  // the line without cells never wins
  EXPECT_EQ(wins[0]->count(), 3);
}

TEST_F(EvaluationTest, ScattersAnywhereWinFromTheirMinimum) {
  // Only the free game's minimum is lowered. The main game still asks for more than two, so the
  // grid with two scatters wins in one mode and not in the other.
  rules[S1].scatterMinFreespin = 2;
  const std::vector<KoLine> none;
  auto& three = Grid({{S1, X, X}, {X, X, X}, {X, S1, X}, {X, X, X}, {X, X, S1}});
  auto wins = three.Evaluate(none, false);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, S1);
  EXPECT_EQ(wins[0]->count(), 3);
  EXPECT_EQ(wins[0]->win, 3);
  EXPECT_NE(dynamic_cast<KoScatterPlayLine*>(wins[0].get()), nullptr);

  // Building this grid destroys the one behind `three`, so nothing of that grid may be read below.
  auto& two = Grid({{S1, X, X}, {X, X, X}, {X, S1, X}, {X, X, X}, {X, X, X}});
  EXPECT_TRUE(two.Evaluate(none, false).empty());
  wins = two.Evaluate(none, false, true);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->count(), 2);
  EXPECT_EQ(wins[0]->win, 0);  // reward[1] is 0, yet the record stands
}

// A record and a payout are separate things: the plain evaluator reports a win although the line
// bet multiple is 0. Testing the coins for zero would miss such a win.
TEST_F(EvaluationTest, ScatterWithoutPayoutStillMakesAWinRecord) {
  rules[S1].reward = {};
  const std::vector<KoLine> none;
  auto& grid = Grid({{S1, X, X}, {S1, X, X}, {S1, X, X}});
  const auto wins = grid.Evaluate(none, false);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->win, 0);
  KoGridEvaluator<> evaluator;
  const KoWinTotal& total = evaluator.Evaluate(none, grid.Plain(), false, false);
  EXPECT_TRUE(total.wins());
  EXPECT_EQ(total.lineBetMultiple(), 0);
}

TEST_F(EvaluationTest, ScattersComeFirstTheLastFoundFirstThenLinesInOrder) {
  rules[X].reward = {};
  // S1 is met first (row 0), S2 later (row 2); lines 2 and 5 win.
  const std::vector<std::vector<KoSymbolType>> columns = {
      {S1, A, S2}, {S1, A, S2}, {S1, A, S2}, {K, K, K}, {Q, Q, Q}};
  std::vector<KoLine> lines;
  for (int n = 1; n <= 5; ++n) lines.push_back(LineThroughRows(n, {0, 0, 0, 0, 0}));
  lines[1] = LineThroughRows(2, {1, 1, 1, 0, 0});
  lines[4] = LineThroughRows(5, {1, 1, 1, 1, 1});
  auto& grid = Grid(columns);
  const auto wins = grid.Evaluate(lines, false);
  ASSERT_EQ(wins.size(), 4u);
  EXPECT_EQ(wins[0]->type, S2);
  EXPECT_EQ(wins[1]->type, S1);
  EXPECT_EQ(wins[2]->line->number, 2);
  EXPECT_EQ(wins[3]->line->number, 5);
}

TEST_F(EvaluationTest, WaysCountMatchingOrWildCellsPerColumn) {
  auto& grid = Grid({{A, K, A}, {W, A, Q}, {J, J, A}, {X, X, X}, {X, X, X}});
  const std::vector<KoLine> none;
  const auto wins = grid.Evaluate(none, true);
  ASSERT_EQ(wins.size(), 1u);  // K reaches two columns and pays nothing there
  const KoPayline& way = *wins[0];
  EXPECT_NE(dynamic_cast<const KoWayPayPlayLine*>(&way), nullptr);
  EXPECT_EQ(way.type, A);
  EXPECT_EQ(way.count(), 3);
  // One cell per column goes into `symbols`, here the lowest match: row 0, row 0 and row 2.
  // Further matches, in column order, go into otherWayPaySymbols.
  EXPECT_EQ(TypesOf(way.symbols), (std::vector<KoSymbolType>{A, W, A}));
  ASSERT_EQ(way.otherWayPaySymbols.size(), 2);
  EXPECT_EQ(way.otherWayPaySymbols[0], grid.At({0, 2}));
  EXPECT_EQ(way.otherWayPaySymbols[1], grid.At({1, 1}));
  EXPECT_EQ(way.win, 5 * 4);  // 2 x 2 x 1 ways
}

TEST_F(EvaluationTest, WildInColumnZeroStartsAWayOfItsOwn) {
  // The rewards are set so that each way pays at the length it reaches: one A, one K, two W.
  rules[A].reward = {1};
  rules[K].reward = {1};
  rules[W].reward = {0, 5};
  auto& grid = Grid({{W, A, K}, {W, X, J}, {X, X, X}});
  const std::vector<KoLine> none;
  const auto wins = grid.Evaluate(none, true);
  // Ways come out in reverse order of starting: K, A, then W.
  ASSERT_EQ(wins.size(), 3u);
  EXPECT_EQ(wins[0]->type, K);
  EXPECT_EQ(wins[0]->count(), 1);
  EXPECT_EQ(wins[1]->type, A);
  EXPECT_EQ(wins[1]->count(), 1);
  EXPECT_EQ(wins[2]->type, W);
  EXPECT_EQ(wins[2]->count(), 2);
  EXPECT_EQ(wins[2]->symbols[1], grid.At({1, 0}));
  // For the W way only the wild cells count, one in column 0 and one in column 1, so its 5 is
  // multiplied by 1.
  EXPECT_EQ(wins[2]->win, 5);
  // A and K still count the wilds in their ways product: 2 in column 0, 1 in column 1.
  EXPECT_EQ(wins[0]->win, 2 * 1);
  EXPECT_EQ(wins[1]->win, 2 * 1);
}

// The W way meets W2 on the second reel: it keeps its own type and pays as W, whichever of the
// two wilds the column holds lower. The A way goes on through both wilds.
TEST_F(EvaluationTest, AWildWayKeepsItsTypeWhenTheOtherWildExtendsItInEitherRowOrder) {
  rules[A].reward = {0, 0, 5};
  const std::vector<KoLine> none;
  for (const auto& second : std::vector<std::vector<KoSymbolType>>{{W, W2, X}, {W2, W, X}}) {
    auto& grid = Grid({{W, A, X}, second, {A, X, X}});
    const auto wins = grid.Evaluate(none, true);
    ASSERT_EQ(wins.size(), 2u);
    std::map<KoSymbolType, const KoPayline*> byType;
    for (const auto& win : wins) byType[win->type] = win.get();
    // Checked before the lookups, because operator[] would add a null pointer for a missing type.
    ASSERT_TRUE(byType.count(A) && byType.count(W));
    EXPECT_EQ(byType[A]->count(), 3);
    // Column 0 gives W and A, column 1 both wilds and column 2 one A: four ways at 5 each, 20 in
    // all.
    EXPECT_EQ(byType[A]->win, 5 * 2 * 2 * 1);
    EXPECT_EQ(byType[W]->count(), 2);
    EXPECT_EQ(byType[W]->win, 5 * 2);  // W's two of a kind, two ways through the second reel
  }
}

TEST_F(EvaluationTest, ScatterInColumnZeroStartsNoWay) {
  rules[S1].reward = {};
  // Three S1 side by side would make a way of three if a scatter could start one. The single
  // record of the scatter's class shows that none was started.
  auto& grid = Grid({{S1, X, X}, {S1, X, X}, {S1, X, X}});
  const std::vector<KoLine> none;
  const auto wins = grid.Evaluate(none, true);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]->type, S1);
  EXPECT_NE(dynamic_cast<KoScatterPlayLine*>(wins[0].get()), nullptr);
}

TEST(WinAmountForPaylines, DropsTheFraction) {
  KoPaylineList wins;
  wins.push_back(std::make_unique<KoPayline>());
  wins.back()->win = 2.5;
  wins.push_back(std::make_unique<KoPayline>());
  wins.back()->win = 1.0;
  // (2.5 + 1.0) x 3 = 10.5, which is cut to 10.
  EXPECT_EQ(KoFindMatchManager::WinAmountForPaylines(wins, 3), 10);
  wins.back()->win = -1.0;
  EXPECT_EQ(KoFindMatchManager::WinAmountForPaylines(wins, 3), 4);  // 4.5 toward zero
  EXPECT_EQ(KoFindMatchManager::WinAmountForPaylines({}, 3), 0);
}

TEST(WinningPair, TypeOrTheFirstSymbolsMatchingTypes) {
  KoRule b;
  b.otherMatchingTypes = {A};
  const auto data = MakeData({{A, {}}, {B, b}});
  KoSymbol a(data), bSymbol(data);
  a.Awake();
  bSymbol.Awake();
  a.SetType(A, true);
  bSymbol.SetType(B, true);
  EXPECT_TRUE(KoFindMatchManager::WinningPair(a, a));
  EXPECT_TRUE(KoFindMatchManager::WinningPair(bSymbol, a));
  // The list of the first argument is the one consulted. B names A, so B with A is a pair, but A
  // names nothing, so A with B is not.
  EXPECT_FALSE(KoFindMatchManager::WinningPair(a, bSymbol));
  EXPECT_TRUE(KoFindMatchManager::WinningPair(bSymbol, A));
  EXPECT_FALSE(KoFindMatchManager::WinningPair(a, K));
}

// Keeps the reports in the order they arrive, since the test compares their sequence as well as
// their content.
class ComboLog : public KoComboRecorder {
 public:
  void AddToCombo(KoSymbolType type, int comboIndex) override { combos.emplace_back(type, comboIndex); }
  std::vector<std::pair<KoSymbolType, int>> combos;
};

TEST_F(EvaluationTest, StatisticsHookHearsPayingCombinationsAndEveryScatterResult) {
  rules[S2].reward = {};  // a bonus-like scatter: a record, no payout
  auto& grid = Grid({{A, S1, S2}, {A, S1, S2}, {A, S1, S2}, {X, X, X}, {X, X, X}});
  const std::vector<KoLine> lines = {LineThroughRows(1, {0, 0, 0, 0, 0})};
  ComboLog log;
  // The manager belongs to this grid, so the recorder is set after Grid has built it, and `log`
  // must live through Evaluate.
  grid.manager().setRecorder(&log);
  grid.Evaluate(lines, false);
  // The line once; the paying scatter when judged and again when it joins the result; the
  // scatter without payout only when it joins the result.
  const std::vector<std::pair<KoSymbolType, int>> expected = {{A, 2}, {S1, 2}, {S1, 2}, {S2, 2}};
  // The combo index is the count minus one, so three of a kind are reported as 2.
  EXPECT_EQ(log.combos, expected);
}

// The symbol-node view and the plain grid go through the same rules: on random grids they give
// the same records and the same coins.
TEST_F(EvaluationTest, PlainGridAndSymbolNodesAgreeOnRandomGrids) {
  // These rules bring wild factors, a type that accepts another and a lower scatter minimum into
  // the random grids, so the comparison covers them too.
  rules[W].wildMultiplierAmount = 2;
  rules[B].otherMatchingTypes = {A};
  rules[S1].scatterMinMain = 2;
  const KoSymbolType pool[] = {A, B, K, Q, J, X, W, W2, S1, S2};
  std::vector<KoLine> lines;
  // Each line takes its rows from n: n = 5 gives rows 2, 1, 2, 0, 1. With n up to 8, every formula
  // stays within rows 0 to 2.
  for (int n = 0; n < 9; ++n) lines.push_back(LineThroughRows(n + 1, {n % 3, (n / 3) % 3, n % 3, (n + 1) % 3, n / 3}));
  platform::Random random(2024);
  // One evaluator serves all spins and both modes, so anything it kept from an earlier grid would
  // show as a difference.
  KoGridEvaluator<> evaluator;
  for (int spin = 0; spin < 2000; ++spin) {
    std::vector<std::vector<KoSymbolType>> columns(5, std::vector<KoSymbolType>(3));
    // The draw relies on Range leaving out its upper bound: the pool's last index is 9.
    for (auto& column : columns)
      for (auto& type : column) type = pool[random.Range(0, 10)];
    auto& grid = Grid(columns);
    for (bool wayPay : {false, true}) {
      const auto records = grid.Evaluate(lines, wayPay);
      const KoWinTotal& total = evaluator.Evaluate(lines, grid.Plain(), wayPay, false);
      // Records and the win flag are compared apart from the coins, because two S1 make a record
      // here that is worth 0 coins.
      ASSERT_EQ(total.records(), static_cast<int>(records.size())) << spin;
      ASSERT_EQ(total.wins(), !records.empty());
      for (double lineBet : {1.0, 7.0})
        ASSERT_EQ(total.Coins(lineBet), KoFindMatchManager::WinAmountForPaylines(records, lineBet)) << spin;
    }
  }
}

}  // namespace
}  // namespace reelhall::testing
