#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoLineOutcomeTable.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/KoMatchFinder.h"
#include "maths/fast/KoOutcomeEvaluator.h"
#include "maths/fast/KoWindowCodes.h"
#include "maths/MachineLoader.h"
#include "platform/base/Random.h"
#include "tests/maths/MathsTestSupport.h"

namespace reelhall::testing {
namespace {

using Combos = std::vector<std::pair<KoSymbolType, int>>;

struct ComboList {
  Combos combos;
  void AddToCombo(KoSymbolType type, int comboIndex) { combos.emplace_back(type, comboIndex); }
};

// A machine as the simulation sees it: rules, lines, grid size.
struct Machine {
  std::string name;
  KoSymbolDictionary symbols;
  std::vector<KoLine> lines;
  int columns = 5;
  int rows = 3;
  bool wayPay = false;
};

Machine FromContent(const char* name) {
  const auto file = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / (std::string(name) + ".json");
  const KoMachineDefinition m = *MachineLoader::FromFile(file).machine;
  return {m.name, m.dictionary, m.lines, m.columns, m.rows, m.wayPay};
}

Machine Made(std::string name, std::vector<std::pair<KoSymbolType, KoRule>> rules, int columns, int rows,
             bool wayPay, std::vector<KoLine> lines = {}) {
  return {std::move(name), *CreateDictionaryData(MakeData(std::move(rules))), std::move(lines), columns, rows, wayPay};
}

KoRule Scatter(std::vector<float> reward, int minMain, int minFreespin) {
  KoRule rule = Pays(std::move(reward));
  rule.scatterMinMain = minMain;
  rule.scatterMinFreespin = minFreespin;
  return rule;
}

KoRule Wild(std::vector<float> reward, int multiplier) {
  KoRule rule = Pays(std::move(reward));
  rule.wildMultiplierAmount = multiplier;
  return rule;
}

KoRule Matching(std::vector<float> reward, std::vector<KoSymbolType> others) {
  KoRule rule = Pays(std::move(reward));
  rule.otherMatchingTypes = std::move(others);
  return rule;
}

// Every kind of line a machine can author: straight and zigzag, short, long, running right to
// left, passing a cell twice, and one without cells.
std::vector<KoLine> AssortedLines(int columns, int rows, int count) {
  platform::Random random(99);
  std::vector<KoLine> lines;
  for (int n = 1; n <= count; ++n) {
    KoLine line;
    line.number = n;
    for (int c = 0; c < columns; ++c) line.line.emplace_back(c, random.Range(0, rows));
    lines.push_back(line);
  }
  lines.push_back(KoLine{count + 1, "", {{0, 0}, {1, 0}, {2, 0}}});
  lines.push_back(KoLine{count + 2, "", {{4, 0}, {3, 1}, {2, 2}, {1, 1}, {0, 0}}});
  lines.push_back(KoLine{count + 3, "", {{0, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}});
  lines.push_back(KoLine{count + 4, "", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}}});
  lines.push_back(KoLine{count + 5, "", {}});
  return lines;
}

// Lines of eight reels: eight cells, one a cell short, one of four cells, one read right to left
// (its cells at other positions than the other lines give them).
std::vector<KoLine> EightReelLines() {
  platform::Random random(5);
  std::vector<KoLine> lines;
  for (int n = 1; n <= 6; ++n) {
    KoLine line;
    line.number = n;
    for (int c = 0; c < 8; ++c) line.line.emplace_back(c, random.Range(0, 2));
    lines.push_back(line);
  }
  lines.push_back(LineThroughRows(7, {0, 1, 0, 1, 0, 1, 0}));
  lines.push_back(LineThroughRows(8, {1, 1, 1, 1}));
  KoLine back{9, "", {}};
  for (int c = 7; c >= 0; --c) back.line.emplace_back(c, c % 2);
  lines.push_back(back);
  return lines;
}

// Few enough types for tables of eight-cell lines.
std::vector<std::pair<KoSymbolType, KoRule>> EightReelRules() {
  return {{A, Pays({0, 0, 1, 2, 4, 8, 16, 32})},
          {B, Matching({0, 0, 1, 3, 5, 9, 17, 40}, {A})},
          {W, Wild({0, 1, 2, 5, 10, 20, 40, 80}, 2)},
          {S1, Scatter({0, 0, 2, 10, 50}, 3, 2)}};
}

// Sixteen paying types and two multiplying wilds: more distinct line outcomes than one-byte
// table entries can number.
std::vector<std::pair<KoSymbolType, KoRule>> ManyOutcomeRules() {
  std::vector<std::pair<KoSymbolType, KoRule>> rules;
  for (int i = 0; i < 16; ++i) {
    const auto pay = static_cast<float>(i + 1);
    rules.emplace_back(static_cast<KoSymbolType>(static_cast<int>(KoSymbolType::Symbol_1) + i),
                       Pays({0, pay, 10 * pay + 3, 100 * pay + 7}));
  }
  rules.emplace_back(W, Wild({0, 2, 30, 500}, 2));
  rules.emplace_back(W2, Wild({0, 3, 40, 700}, 3));
  return rules;
}

std::vector<KoLine> FourReelLines() {
  std::vector<KoLine> lines;
  for (int n = 0; n < 6; ++n) lines.push_back(LineThroughRows(n + 1, {n & 1, n >> 1 & 1, (n + 1) & 1, n % 3 == 0}));
  return lines;
}

// Rules with everything the pay-line evaluation knows: wild multipliers and leading-wild ties,
// a second wild type, otherMatchingTypes (also listing a wild), a type without payout, a paying
// scatter with a lower free-game minimum and a bonus scatter that pays nothing.
std::vector<std::pair<KoSymbolType, KoRule>> RichRules() {
  return {{A, Pays({0, 0, 5, 20, 100})},
          {B, Matching({0, 0, 4, 15, 60}, {A})},
          {K, Matching({0, 1, 3, 10, 40}, {W2})},
          {Q, Pays({0, 0, 2, 8, 25})},
          {X, Pays({})},
          {W, Wild({0, 5, 10, 50, 250}, 2)},
          {W2, Wild({0, 0, 5, 20, 80}, 3)},
          {S1, Scatter({0, 0, 2, 10, 50}, 3, 2)},
          {S2, Scatter({}, 3, 2)}};
}

std::vector<std::pair<KoSymbolType, KoRule>> OneWildRules() {
  auto rules = RichRules();
  std::erase_if(rules, [](const auto& rule) { return rule.first == W2; });
  return rules;
}

// Compares the precomputed path with the rules on one grid: same records, same win total to
// the last bit, same combinations heard.
class SameAsTheRules {
 public:
  explicit SameAsTheRules(const Machine& machine)
      : _machine(machine),
        _outcomes(KoMachineOutcomes::Build(machine.symbols, machine.lines, machine.columns, machine.rows,
                                           machine.wayPay)) {}

  // Whether the precomputed path took the grid (false: it handed it to the rules).
  bool tookTheGrid() const { return _took; }

  ::testing::AssertionResult operator()(const KoPlainGrid& grid, bool freeGame) {
    _rules.stats().combos.clear();
    const KoWinTotal& expected = _rules.Evaluate(_machine.lines, grid, _machine.wayPay, freeGame);

    _finder.stats().combos.clear();
    _total.Clear();
    _took = _fast.Evaluate(*_outcomes, _machine.lines, grid, _machine.wayPay, freeGame, _finder, _finder.stats(),
                           _total);
    if (!_took) _finder.GetPayLines(_machine.lines, grid, _machine.wayPay, freeGame, _total);

    if (_total.wins() != expected.wins() || _total.records() != expected.records())
      return ::testing::AssertionFailure() << "records " << _total.records() << " instead of " << expected.records()
                                           << " on " << Describe(grid);
    // Bitwise equality of the sums, and coins at a few line bets.
    if (_total.lineBetMultiple() != expected.lineBetMultiple())
      return ::testing::AssertionFailure() << "win " << _total.lineBetMultiple() << " instead of "
                                           << expected.lineBetMultiple() << " on " << Describe(grid);
    for (double lineBet : {1.0, 3.0, 0.1, 12345.0})
      if (_total.Coins(lineBet) != expected.Coins(lineBet))
        return ::testing::AssertionFailure() << "coins at line bet " << lineBet << " on " << Describe(grid);
    Combos heard = _finder.stats().combos;
    Combos wanted = _rules.stats().combos;
    std::sort(heard.begin(), heard.end());
    std::sort(wanted.begin(), wanted.end());
    if (heard != wanted)
      return ::testing::AssertionFailure() << heard.size() << " combinations heard instead of " << wanted.size()
                                           << " on " << Describe(grid);
    return ::testing::AssertionSuccess();
  }

  KoPlainGrid MakeGrid() const { return KoPlainGrid(_machine.columns, _machine.rows, _machine.symbols); }

 private:
  std::string Describe(const KoPlainGrid& grid) const {
    std::string text = _machine.name + (_machine.wayPay ? " (ways)" : " (lines)") + ":";
    for (int c = 0; c < grid.columns(); ++c) {
      text += " [";
      for (int r = 0; r < grid.rows(); ++r) text += (r ? " " : "") + std::to_string(static_cast<int>(grid.Get({c, r})));
      text += "]";
    }
    return text;
  }

  const Machine& _machine;
  std::shared_ptr<const KoMachineOutcomes> _outcomes;
  KoGridEvaluator<ComboList> _rules;
  KoMatchFinder<KoPlainGrid, ComboList> _finder;
  KoOutcomeEvaluator<ComboList> _fast;
  KoWinTotal _total;
  bool _took = false;
};

// The types a machine shows, and SymbolNone (an empty cell).
std::vector<KoSymbolType> TypesOf(const Machine& machine) {
  std::vector<KoSymbolType> types = {None};
  for (const KoSymbolData& record : machine.symbols.data()) types.push_back(record.type);
  return types;
}

struct RandomCase {
  const char* name;
  Machine (*machine)();
};

class OutcomesOnRandomGrids : public ::testing::TestWithParam<RandomCase> {};

// Random grids, half of them drawn with many wilds and scatters so the wild quirks of ways and
// the leading-wild comparison of lines come up often.
TEST_P(OutcomesOnRandomGrids, GiveTheSameWinsAsTheRules) {
  const Machine machine = GetParam().machine();
  const std::vector<KoSymbolType> types = TypesOf(machine);
  std::vector<KoSymbolType> special;
  for (KoSymbolType type : types)
    if (SymbolCheck::IsWild(type) || SymbolCheck::IsScatter(type)) special.push_back(type);
  LogCapture quiet;  // lines passing a cell twice are reported as left to the rules
  SameAsTheRules same(machine);
  KoPlainGrid grid = same.MakeGrid();
  platform::Random random(7);
  int took = 0;
  int needRules = 0;  // ways grids with wilds of two types
  constexpr int kGrids = 60000;
  for (int spin = 0; spin < kGrids; ++spin) {
    const bool wildHeavy = spin % 2 == 1 && !special.empty();
    uint64_t wildTypes = 0;
    for (int c = 0; c < machine.columns; ++c) {
      for (int r = 0; r < machine.rows; ++r) {
        const KoSymbolType type = wildHeavy && random.Range(0, 3) == 0
                                      ? special[random.Range(0, static_cast<int>(special.size()))]
                                      : types[random.Range(0, static_cast<int>(types.size()))];
        grid.Set({c, r}, type);
        if (SymbolCheck::IsWild(type)) wildTypes |= uint64_t{1} << static_cast<int>(type);
      }
    }
    needRules += machine.wayPay && std::popcount(wildTypes) > 1;
    for (bool freeGame : {false, true}) {
      ASSERT_TRUE(same(grid, freeGame)) << (freeGame ? "free game" : "base game");
      took += same.tookTheGrid();
    }
  }
  EXPECT_EQ(took, 2 * (kGrids - needRules));
}

// Strips of these lengths drawn at random, a third of their cells wilds and scatters.
std::vector<std::vector<KoSymbolType>> RandomWindows(const Machine& machine, const std::vector<int>& lengths,
                                                     platform::Random& random) {
  const std::vector<KoSymbolType> types = TypesOf(machine);
  std::vector<KoSymbolType> special;
  for (KoSymbolType type : types)
    if (SymbolCheck::IsWild(type) || SymbolCheck::IsScatter(type)) special.push_back(type);
  std::vector<std::vector<KoSymbolType>> windows(lengths.size());
  for (size_t c = 0; c < lengths.size(); ++c) {
    for (int cell = 0; cell < lengths[c] * machine.rows; ++cell) {
      const bool pickSpecial = !special.empty() && random.Range(0, 3) == 0;
      windows[c].push_back(pickSpecial ? special[random.Range(0, static_cast<int>(special.size()))]
                                       : types[random.Range(0, static_cast<int>(types.size()))]);
    }
  }
  return windows;
}

// Random spins given as reel stops (as mass simulation gives them) win what the rules give the
// grid they show: same records, same win to the last bit, same combinations heard.
::testing::AssertionResult ReadAsTheRulesRead(const Machine& machine, const KoWindowCodes& codes,
                                              platform::Random& random) {
  KoGridEvaluator<ComboList> byStops;
  KoGridEvaluator<ComboList> rules;
  KoPlainGrid shown(machine.columns, machine.rows, machine.symbols);
  KoPlainGrid scratch = shown;
  std::vector<int> stops(static_cast<size_t>(machine.columns));
  for (int spin = 0; spin < 20000; ++spin) {
    for (int c = 0; c < machine.columns; ++c) stops[static_cast<size_t>(c)] = random.Range(0, codes.stops(c));
    codes.Fill(shown, stops);
    for (bool freeGame : {false, true}) {
      rules.stats().combos.clear();
      byStops.stats().combos.clear();
      const KoWinTotal& expected = rules.Evaluate(machine.lines, shown, machine.wayPay, freeGame);
      const KoWinTotal& total = byStops.Evaluate(codes, stops, machine.lines, freeGame, scratch);
      Combos heard = byStops.stats().combos;
      Combos wanted = rules.stats().combos;
      std::sort(heard.begin(), heard.end());
      std::sort(wanted.begin(), wanted.end());
      if (total.records() != expected.records() || total.lineBetMultiple() != expected.lineBetMultiple() ||
          heard != wanted)
        return ::testing::AssertionFailure() << "spin " << spin << (freeGame ? " (free game)" : "") << ": "
                                             << total.records() << " records instead of " << expected.records()
                                             << ", win " << total.lineBetMultiple() << " instead of "
                                             << expected.lineBetMultiple();
    }
  }
  return ::testing::AssertionSuccess();
}

// Also on reels heavy with wilds and scatters, where the live-line bits are tight.
TEST_P(OutcomesOnRandomGrids, ReadFromReelWindowsGiveTheSameWinsAsTheRules) {
  const Machine machine = GetParam().machine();
  LogCapture quiet;
  const auto outcomes =
      KoMachineOutcomes::Build(machine.symbols, machine.lines, machine.columns, machine.rows, machine.wayPay);
  platform::Random random(11);
  std::vector<int> lengths;
  for (int c = 0; c < machine.columns; ++c) lengths.push_back(20 + c);
  const KoWindowCodes codes(outcomes, RandomWindows(machine, lengths, random), machine.rows);
  EXPECT_TRUE(ReadAsTheRulesRead(machine, codes, random));
}

// First strips too long for a table of live lines: every line's code is summed.
TEST(ReelWindows, OfLongFirstStripsSumEveryLine) {
  const Machine machine = FromContent("TestLines");
  const auto outcomes = KoMachineOutcomes::Build(machine.symbols, machine.lines, 5, 3, false);
  platform::Random random(12);
  const KoWindowCodes codes(outcomes, RandomWindows(machine, {600, 600, 20, 21, 22}, random), machine.rows);
  ASSERT_TRUE(codes.judgedAlone());
  EXPECT_FALSE(codes.knowsLiveLines());
  EXPECT_TRUE(ReadAsTheRulesRead(machine, codes, random));
}

// Live lines are known from the first three reels' stops while that table stays small, else
// from the first two, else not at all; each reads as the rules read, in 32 bits a stop or, past
// 32 lines, in 64.
TEST(ReelWindows, KnowLiveLinesFromAsManyFirstReelsAsTheirTableAllows) {
  Machine twenty = FromContent("TestLines");
  Machine forty = twenty;
  forty.lines.insert(forty.lines.end(), twenty.lines.begin(), twenty.lines.end());
  struct Case {
    const Machine* machine;
    std::vector<int> lengths;
    int liveReels;
  };
  platform::Random random(13);
  for (const Case& c : {Case{&twenty, {20, 21, 22, 23, 24}, 3}, Case{&forty, {20, 21, 22, 23, 24}, 3},
                        Case{&twenty, {100, 100, 100, 21, 22}, 2}, Case{&twenty, {600, 600, 20, 21, 22}, 0}}) {
    SCOPED_TRACE(std::to_string(c.machine->lines.size()) + " lines, first strip " + std::to_string(c.lengths[0]));
    const auto outcomes = KoMachineOutcomes::Build(c.machine->symbols, c.machine->lines, 5, 3, false);
    const KoWindowCodes codes(outcomes, RandomWindows(*c.machine, c.lengths, random), c.machine->rows);
    ASSERT_TRUE(codes.judgedAlone());
    EXPECT_EQ(codes.knowsLiveLines() ? codes.liveReels() : 0, c.liveReels);
    EXPECT_TRUE(ReadAsTheRulesRead(*c.machine, codes, random));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Machines, OutcomesOnRandomGrids,
    ::testing::Values(RandomCase{"TestLines", [] { return FromContent("TestLines"); }},
                      RandomCase{"TestWays", [] { return FromContent("TestWays"); }},
                      RandomCase{"RichLines", [] { return Made("RichLines", RichRules(), 5, 3, false, AssortedLines(5, 3, 25)); }},
                      RandomCase{"RichLines5x4", [] { return Made("RichLines5x4", OneWildRules(), 5, 4, false, AssortedLines(5, 4, 40)); }},
                      RandomCase{"Lines8x2", [] { return Made("Lines8x2", EightReelRules(), 8, 2, false, EightReelLines()); }},
                      RandomCase{"WideEntries4x2", [] { return Made("WideEntries4x2", ManyOutcomeRules(), 4, 2, false, FourReelLines()); }},
                      RandomCase{"RichWays", [] { return Made("RichWays", RichRules(), 5, 3, true); }},
                      RandomCase{"OneWildWays5x4", [] { return Made("OneWildWays5x4", OneWildRules(), 5, 4, true); }},
                      RandomCase{"Ways6x2", [] { return Made("Ways6x2", OneWildRules(), 6, 2, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every grid of a small machine over a small alphabet, both kinds of pay, both modes.
TEST(OutcomesOnEveryGrid, OfASmallMachineGiveTheSameWinsAsTheRules) {
  const std::vector<std::pair<KoSymbolType, KoRule>> rules = {{A, Pays({0, 2, 5})},
                                                              {B, Matching({1, 3, 4}, {A})},
                                                              {W, Wild({0, 4, 6}, 2)},
                                                              {W2, Wild({0, 1, 9}, 3)},
                                                              {S1, Scatter({0, 2, 3}, 2, 1)},
                                                              {S2, Scatter({}, 2, 3)}};
  std::vector<KoLine> lines;
  for (int rows = 0; rows < 8; ++rows) lines.push_back(LineThroughRows(rows + 1, {rows & 1, rows >> 1 & 1, rows >> 2 & 1}));
  lines.push_back(KoLine{9, "", {{2, 1}, {1, 0}}});
  for (bool wayPay : {false, true}) {
    const Machine machine = Made("Small", rules, 3, 2, wayPay, lines);
    const std::vector<KoSymbolType> types = TypesOf(machine);
    const int k = static_cast<int>(types.size());
    SameAsTheRules same(machine);
    KoPlainGrid grid = same.MakeGrid();
    int grids = 1;
    for (int i = 0; i < 6; ++i) grids *= k;
    for (int code = 0; code < grids; ++code) {
      for (int cell = 0, rest = code; cell < 6; ++cell, rest /= k) grid.Set({cell / 2, cell % 2}, types[rest % k]);
      for (bool freeGame : {false, true}) ASSERT_TRUE(same(grid, freeGame)) << (freeGame ? "free game" : "base game");
    }
  }
}

TEST(MachineOutcomes, CoverOnlyTheLinesSymbolsAndGridTheyWereBuiltFor) {
  LogCapture quiet;
  const Machine machine = Made("Lines", OneWildRules(), 5, 3, false, AssortedLines(5, 3, 10));
  const auto outcomes = KoMachineOutcomes::Build(machine.symbols, machine.lines, 5, 3, false);
  const KoPlainGrid grid(5, 3, machine.symbols);
  const KoPlainGrid taller(5, 4, machine.symbols);
  const Machine other = Made("Other", OneWildRules(), 5, 3, false);
  const KoPlainGrid otherSymbols(5, 3, other.symbols);
  const KoSymbolDictionary sameList = machine.symbols;  // a copy reads the same symbol list
  const KoPlainGrid sameSymbols(5, 3, sameList);
  const std::vector<KoLine> copy = machine.lines;
  std::vector<KoLine> moved = machine.lines;
  moved[3].line[2].row = (moved[3].line[2].row + 1) % 3;
  std::vector<KoLine> longer = machine.lines;
  longer.push_back(machine.lines[0]);

  struct Case {
    const char* what;
    std::span<const KoLine> lines;
    const KoPlainGrid* grid;
    bool wayPay;
    bool covered;
  };
  for (const Case& c : {Case{"the lines they were built from", machine.lines, &grid, false, true},
                        Case{"their own copy of them", outcomes->payLines(), &grid, false, true},
                        Case{"other lines of the same cells", copy, &grid, false, true},
                        Case{"lines with one cell moved", moved, &grid, false, false},
                        Case{"one line more", longer, &grid, false, false},
                        Case{"the first three lines", std::span(machine.lines).first(3), &grid, false, false},
                        Case{"ways", machine.lines, &grid, true, false},
                        Case{"a grid of four rows", machine.lines, &taller, false, false},
                        Case{"another machine's symbols", machine.lines, &otherSymbols, false, false},
                        Case{"a copy of the dictionary", machine.lines, &sameSymbols, false, true}})
    EXPECT_EQ(outcomes->Covers(c.lines, *c.grid, c.wayPay), c.covered) << c.what;
}

// The lines the outcomes were built from keep their place in memory but not their cells: a
// vector freed and another put where it lay looks the same to an address.
TEST(MachineOutcomes, LinesChangedInPlaceAfterTheBuildAreEvaluatedByTheirNewCells) {
  LogCapture quiet;
  Machine machine = Made("Lines", OneWildRules(), 5, 3, false, AssortedLines(5, 3, 10));
  KoGridEvaluator<> fast(KoMachineOutcomes::Build(machine.symbols, machine.lines, 5, 3, false));
  KoGridEvaluator<> rules;
  KoPlainGrid grid(5, 3, machine.symbols);
  for (int c = 0; c < 5; ++c) grid.Set({c, 1}, A);
  const double before = rules.Evaluate(machine.lines, grid, false, false).lineBetMultiple();
  machine.lines[0].line = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
  const double after = rules.Evaluate(machine.lines, grid, false, false).lineBetMultiple();
  ASSERT_NE(before, after) << "the changed line pays otherwise on this grid";
  EXPECT_EQ(fast.Evaluate(machine.lines, grid, false, false).lineBetMultiple(), after);
}

TEST(MachineOutcomes, EvaluatorFallsBackToTheRulesForWhatTheyDoNotCover) {
  LogCapture quiet;
  const Machine machine = Made("Lines", OneWildRules(), 5, 3, false, AssortedLines(5, 3, 10));
  KoGridEvaluator<> fast(KoMachineOutcomes::Build(machine.symbols, machine.lines, 5, 3, false));
  KoGridEvaluator<> rules;
  KoPlainGrid grid(5, 3, machine.symbols);
  for (int c = 0; c < 5; ++c) grid.Set({c, 0}, A);
  grid.Set({4, 2}, J);  // a type the machine has no data for: outside the precomputed alphabet
  const std::vector<KoLine> copy = machine.lines;
  for (const auto& lines : {std::span<const KoLine>(machine.lines), std::span<const KoLine>(copy)}) {
    const double expected = rules.Evaluate(lines, grid, false, false).lineBetMultiple();
    EXPECT_GT(expected, 0);
    EXPECT_EQ(fast.Evaluate(lines, grid, false, false).lineBetMultiple(), expected);
  }
  KoOutcomeEvaluator<KoNoStats> evaluator;
  KoMatchFinder<KoPlainGrid> finder;
  KoWinTotal total;
  KoNoStats stats;
  EXPECT_FALSE(evaluator.Evaluate(*fast.outcomes(), machine.lines, grid, false, false, finder, stats, total));
  EXPECT_EQ(total.records(), 0);
}

TEST(MachineOutcomes, ReadLinesOfEightReelsThroughTables) {
  LogCapture log;
  const Machine machine = Made("Lines8x2", EightReelRules(), 8, 2, false, EightReelLines());
  const auto outcomes = KoMachineOutcomes::Build(machine.symbols, machine.lines, 8, 2, false);
  EXPECT_TRUE(log.infos.empty()) << log.infos[0];  // no line left to the rules
  EXPECT_TRUE(outcomes->everyLineTabled());
}

// The point of splitting a table: a five-reel machine's lines read from a few kilobytes, not
// from k^5 entries that would crowd the fastest cache.
TEST(LineOutcomeTable, OfFiveCellsTakesAFractionOfTheWholeTable) {
  const Machine machine = FromContent("TestLines");
  const KoSymbolAlphabet alphabet(machine.symbols);
  uint32_t whole = 1;
  for (int i = 0; i < 5; ++i) whole *= static_cast<uint32_t>(alphabet.size());
  for (bool freeGame : {false, true}) {
    const auto table = KoLineOutcomeTable::Build(machine.symbols, alphabet, 5, freeGame);
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->narrow());
    EXPECT_LT(table->bytes(), whole / 4) << "split after " << table->prefixLength() << " cells";
  }
}

TEST(MachineOutcomes, NumberManyLineOutcomesInTwoByteEntries) {
  const Machine machine = Made("WideEntries4x2", ManyOutcomeRules(), 4, 2, false, FourReelLines());
  const auto outcomes = KoMachineOutcomes::Build(machine.symbols, machine.lines, 4, 2, false);
  EXPECT_TRUE(outcomes->wideEntries());  // so the random-grid cases read two-byte entries too
  EXPECT_TRUE(outcomes->everyLineTabled());
}

TEST(MachineOutcomes, LineTooLongForATableStaysWithTheRules) {
  // 10 types on an 8-cell line: 10^8 combinations, far past any table.
  auto rules = RichRules();
  rules.emplace_back(J, Pays({0, 0, 1, 2, 3, 4, 5, 6}));
  const Machine machine = Made("Long", rules, 8, 1, false, {LineThroughRows(1, {0, 0, 0, 0, 0, 0, 0, 0})});
  LogCapture log;
  SameAsTheRules same(machine);
  ASSERT_EQ(log.infos.size(), 1u);
  EXPECT_NE(log.infos[0].find("cover 0 of 1 lines"), std::string::npos) << log.infos[0];
  KoPlainGrid grid = same.MakeGrid();
  for (int c = 0; c < 8; ++c) grid.Set({c, 0}, c < 6 ? J : A);
  EXPECT_TRUE(same(grid, false));
  EXPECT_TRUE(same.tookTheGrid());  // the grid still goes through the outcomes, the line by the rules
}

}  // namespace
}  // namespace reelhall::testing
