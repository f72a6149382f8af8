/*
 * Works out a machine's return by arithmetic on strip frequencies instead of playing spins. Run
 * adds the expected line or way wins and then the scatter wins, all in line bets, and divides by
 * the unit bet at the end. Lines are walked as a tree of symbol choices, ways as a product of
 * per-reel means, scatters as a distribution of counts. A machine outside the conditions comes
 * back early with a reason, exact still false and rtp 0.
 */
#include "simulation/ReelCounting.h"

#include <array>
#include <map>
#include <vector>

#include "maths/KoMatchFinder.h"
#include "simulation/MonteCarlo.h"
#include "simulation/StripWindows.h"

namespace reelhall {
namespace {

// The types a reel shows in a row, with their probabilities.
using TypeOdds = std::vector<std::pair<KoSymbolType, double>>;

// Row 0 alone is counted: over all stops each strip position passes through it once, so the other
// rows have the same odds. Types that never show are left out, which spares Extend branches of
// probability 0.
TypeOdds OddsOnReel(const StripWindows& windows, int column) {
  std::array<int64_t, kSymbolTypeCount> counts{};
  const int stops = windows.stops(column);
  for (int stop = 0; stop < stops; ++stop) ++counts[static_cast<size_t>(windows.Window(column, stop)[0])];
  TypeOdds odds;
  for (int type = 0; type < kSymbolTypeCount; ++type)
    if (counts[static_cast<size_t>(type)] > 0)
      odds.emplace_back(static_cast<KoSymbolType>(type), static_cast<double>(counts[static_cast<size_t>(type)]) / stops);
  return odds;
}

bool LinesTakeOneCellPerColumn(const KoMachineDefinition& machine) {
  for (const KoLine& line : machine.lines) {
    if (line.count() != machine.columns) return false;
    for (int i = 0; i < line.count(); ++i)
      if (line[i].column != i) return false;
  }
  return true;
}

// The expected win of one line, by the pay-line records' own rules, over the symbols of a
// single row: a record is extended column by column and closed where the line stops.
class LineExpectation {
 public:
  LineExpectation(const KoMachineDefinition& machine, const std::vector<TypeOdds>& odds, bool freeGame)
      : _odds(odds), _freeGame(freeGame), _grid(machine.columns, 1, machine.dictionary) {
    _line.line.reserve(static_cast<size_t>(machine.columns));
    for (int column = 0; column < machine.columns; ++column) _line.line.emplace_back(column, 0);
  }

  double Run() {
    KoPaylineOf<KoPlainGrid::Symbol> record(&_line);
    return Extend(record, 0, 1.0);
  }

 private:
  // Walks every run of symbols that keeps the line going. `probability` is the chance of the types
  // chosen in the columns before this one, so with odds 0.2 and then 0.1 a line that closes on the
  // second column adds 0.02 times its win.
  double Extend(const KoPaylineOf<KoPlainGrid::Symbol>& record, int column, double probability) {
    double expected = 0;
    for (const auto& [type, odds] : _odds[static_cast<size_t>(column)]) {
      _grid.Set({column, 0}, type);
      KoPaylineOf<KoPlainGrid::Symbol> extended = record;
      const bool goesOn = extended.AddSymbol(_grid, _grid.At({column, 0}));
      if (goesOn && column + 1 < static_cast<int>(_odds.size())) {
        expected += Extend(extended, column + 1, probability * odds);
      } else {
        // The line ends here: whatever follows is never looked at.
        expected += probability * odds * Close(extended);
      }
    }
    return expected;
  }

  // Changes the record it is given, so Extend passes the copy it made for this one type. The win
  // is read after both updates and counts as 0 unless isWin accepts the record.
  double Close(KoPaylineOf<KoPlainGrid::Symbol>& record) {
    KoNoStats none;
    record.UpdateWinAmount(_freeGame, false, _grid);
    record.UpdateToHighestPayingWin(_freeGame, _grid);
    return record.isWin(_freeGame, false, _grid, none) ? record.win : 0;
  }

  const std::vector<TypeOdds>& _odds;
  bool _freeGame;
  KoPlainGrid _grid;
  KoLine _line;
};

// The expected way win of a type that starts on the first reel: reward(k) times the product of
// matching cells over the k reels reached; a reel is reached while each one so far shows the type
// or a wild.
double WayExpectation(const KoMachineDefinition& machine, const StripWindows& windows, KoSymbolType type,
                      bool freeGame) {
  const KoRule& rule = machine.dictionary.RuleOf(type);
  double expected = 0;
  double reachedProduct = 1;  // E[product of matching cells of the reels so far]
  for (int column = 0; column < machine.columns; ++column) {
    double meanMatching = 0;
    double noneMatching = 0;
    const int stops = windows.stops(column);
    for (int stop = 0; stop < stops; ++stop) {
      int matching = 0;
      for (KoSymbolType shown : windows.Window(column, stop))
        if (shown == type || (column > 0 && SymbolCheck::IsWild(shown))) ++matching;
      meanMatching += static_cast<double>(matching) / stops;
      // One minus the mean would not do here: a window can hold several matching cells, so the
      // chance of none is summed on its own.
      if (matching == 0) noneMatching += 1.0 / stops;
    }
    // The way ends after exactly `column` reels when this reel matches nothing. With means 0.5 and
    // 0.6 on two reels and 0.7 for none on the third, the two-reel win is weighted 0.5 x 0.6 x 0.7
    // = 0.21.
    if (column > 0) expected += rule.Win(column, type, freeGame) * reachedProduct * noneMatching;
    reachedProduct *= meanMatching;
  }
  return expected + rule.Win(machine.columns, type, freeGame) * reachedProduct;
}

double ScatterExpectation(const KoMachineDefinition& machine, const StripWindows& windows, KoSymbolType type,
                          bool freeGame) {
  std::vector<double> countOdds = {1.0};  // P(n scatters of the type on the reels so far)
  for (int column = 0; column < machine.columns; ++column) {
    std::vector<double> onReel(static_cast<size_t>(machine.rows) + 1, 0);
    const int stops = windows.stops(column);
    for (int stop = 0; stop < stops; ++stop) {
      int count = 0;
      for (KoSymbolType shown : windows.Window(column, stop)) count += shown == type;
      onReel[static_cast<size_t>(count)] += 1.0 / stops;
    }
    // Adding an independent reel convolves the two distributions: two reels with odds 0.9 and 0.1
    // for zero and one scatter give 0.81, 0.18 and 0.01 for zero, one and two.
    std::vector<double> next(countOdds.size() + onReel.size() - 1, 0);
    for (size_t a = 0; a < countOdds.size(); ++a)
      for (size_t b = 0; b < onReel.size(); ++b) next[a + b] += countOdds[a] * onReel[b];
    countOdds = std::move(next);
  }
  const KoRule& rule = machine.dictionary.RuleOf(type);
  double expected = 0;
  for (size_t n = 1; n < countOdds.size(); ++n) expected += countOdds[n] * rule.Win(static_cast<int>(n), type, freeGame);
  return expected;
}

}  // namespace

ReelCountingFigures ReelCounting::Run(const KoMachineDefinition& machine, bool freeGame) {
  ReelCountingFigures figures;
  const StripWindows windows(machine, freeGame);
  std::vector<TypeOdds> odds;
  for (int column = 0; column < machine.columns; ++column) odds.push_back(OddsOnReel(windows, column));

  double lineBets = 0;
  if (machine.wayPay) {
    for (const auto& [type, _] : odds[0]) {
      if (SymbolCheck::IsWild(type)) {
        figures.reason = "a wild can show on the first reel";
        return figures;
      }
      if (!SymbolCheck::IsScatter(type)) lineBets += WayExpectation(machine, windows, type, freeGame);
    }
  } else {
    if (!LinesTakeOneCellPerColumn(machine)) {
      figures.reason = "a line does not take one cell per column from left to right";
      return figures;
    }
    // Expected wins add up even though lines share symbols, so one line's figure times the number
    // of lines is enough.
    lineBets += static_cast<double>(machine.lines.size()) * LineExpectation(machine, odds, freeGame).Run();
  }
  std::array<bool, kSymbolTypeCount> seen{};
  for (const TypeOdds& reel : odds)
    for (const auto& [type, _] : reel)
      if (SymbolCheck::IsScatter(type) && !seen[static_cast<size_t>(type)]) {
        // ScatterExpectation already covers every reel, so a type found on several reels must be
        // added once.
        seen[static_cast<size_t>(type)] = true;
        lineBets += ScatterExpectation(machine, windows, type, freeGame);
      }
  figures.exact = true;
  figures.rtp = lineBets / MonteCarlo::UnitBet(machine);
  return figures;
}

}  // namespace reelhall
