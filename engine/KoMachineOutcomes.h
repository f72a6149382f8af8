#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/KoGridView.h"
#include "engine/KoLine.h"
#include "engine/KoLineOutcomeTable.h"
#include "engine/KoRecordOutcome.h"
#include "engine/KoSymbolAlphabet.h"

namespace reelhall {

struct KoMachineDefinition;

// Everything about one machine's wins that does not depend on the grid, worked out once by
// running the evaluation rules on made-up grids: the outcome of every type combination of each
// pay line, of every count of each scatter type and of every length of a way. Read-only once
// built; simulation workers share one.
class KoMachineOutcomes {
 public:
  // A line's code is the sum of its digits' values, a digit being a cell at a position of the
  // line (its alphabet index times the radix to the position). Digit numbers, as lines hold
  // them: below kCells the cell of that number at its usual position (the one the first line
  // through it gives it; on most machines its only one), valued as the grid is read; then
  // kZeroDigit, worth nothing, which pads lines shorter than the machine's longest so every line
  // sums the same number of digits; then the extra digits, cells some line reads at another
  // position.
  static constexpr int kCells = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;
  static constexpr uint16_t kZeroDigit = kCells;
  static constexpr uint16_t kFirstExtraDigit = kCells + 1;
  struct Digit {
    KoPlainGrid::Symbol cell;
    uint32_t weight;
  };
  // A pay line read through a table: its code is the sum of its digits' values; the code's
  // entry (KoLineOutcomeTable::rows) points into its outcomes.
  struct FastLine {
    static constexpr int kMaxLength = 24;  // a table of two types holds at most 22 cells
    std::array<uint16_t, kMaxLength> digits = Digits(kZeroDigit);
    // By free game; entries of one of the two widths, as wideEntries() tells. A line left to
    // the rules reads a one-entry table saying "look here" and has no outcomes.
    std::array<const uint32_t*, 2> rows{};
    std::array<const uint8_t*, 2> narrowEntries{};
    std::array<const uint16_t*, 2> wideEntries{};
    std::array<const KoRecordOutcome*, 2> outcomes{};

    template <class Entry>
    const Entry* entries(bool freeGame) const {
      if constexpr (sizeof(Entry) == 1)
        return narrowEntries[freeGame];
      else
        return wideEntries[freeGame];
    }

   private:
    static constexpr std::array<uint16_t, kMaxLength> Digits(uint16_t digit) {
      std::array<uint16_t, kMaxLength> digits;
      digits.fill(digit);
      return digits;
    }
  };

  // `lines` must stay unchanged while the outcomes are used: evaluations recognise them by
  // identity. Lines that cannot be tabled (a cell passed twice, too long) stay with the rules.
  static std::shared_ptr<const KoMachineOutcomes> Build(const KoSymbolDictionary& symbols,
                                                        std::span<const KoLine> lines, int columns, int rows,
                                                        bool isWayPay);
  static std::shared_ptr<const KoMachineOutcomes> Build(const KoMachineDefinition& machine);

  // False when the rules gave a scatter or way outcome no entry can hold: then nothing is
  // covered and every evaluation goes by the rules.
  bool complete() const { return _complete; }
  // Whether these outcomes were built for this evaluation: the same lines, symbols, grid size
  // and kind of pay.
  bool Covers(std::span<const KoLine> lines, const KoPlainGrid& grid, bool isWayPay) const {
    return _complete && isWayPay == _isWayPay && grid.symbolData() == _symbolData && grid.columns() == _columns &&
           grid.rows() == _rows && (isWayPay || (lines.data() == _lines && lines.size() == _lineCount));
  }

  const KoSymbolAlphabet& alphabet() const { return _alphabet; }
  std::span<const FastLine> lines() const { return _fastLines; }
  // The weight of each cell's usual position (0: no line passes the cell).
  const std::array<uint32_t, kCells>& cellWeights() const { return _cellWeights; }
  // From kFirstExtraDigit on.
  std::span<const Digit> extraDigits() const { return _extraDigits; }
  // How many digits every line sums: the longest tabled line's length.
  int lineLength() const { return _lineLength; }
  // Whether the line tables hold two bytes an entry (some table has more than 256 outcomes).
  bool wideEntries() const { return _wideEntries; }
  // The scatter record of `count` scatters of alphabet type `index`.
  const KoRecordOutcome& Scatter(bool freeGame, int index, int count) const {
    return _scatters[((freeGame ? _alphabet.size() : 0) + index) * (_columns * _rows + 1) + count];
  }
  // A way of alphabet type `index` reaching `count` columns through single cells: its win is
  // what the way's product of cells per column multiplies.
  const KoRecordOutcome& Way(bool freeGame, int index, int count) const {
    return _ways[((freeGame ? _alphabet.size() : 0) + index) * (_columns + 1) + count];
  }

 private:
  KoMachineOutcomes(const KoSymbolDictionary& symbols, int columns, int rows, bool isWayPay);
  void BuildLines(std::span<const KoLine> lines);
  void BuildScatters();
  std::optional<uint16_t> DigitOf(Digit digit);
  void PointLinesAtTables(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables);
  void BuildWays();

  KoSymbolDictionary _symbols;  // keeps the symbol list, and so the identity grids are checked by, alive
  const std::vector<KoSymbolData>* _symbolData;
  KoSymbolAlphabet _alphabet;
  int _columns;
  int _rows;
  bool _isWayPay;
  bool _complete = true;  // false: some scatter or way outcome no table entry can hold
  const KoLine* _lines = nullptr;
  size_t _lineCount = 0;
  std::vector<FastLine> _fastLines;
  std::array<uint32_t, kCells> _cellWeights{};
  std::vector<Digit> _extraDigits;
  int _lineLength = 0;
  bool _wideEntries = false;
  std::vector<std::unique_ptr<KoLineOutcomeTable>> _lineTables;
  std::vector<KoRecordOutcome> _scatters;
  std::vector<KoRecordOutcome> _ways;
};

}  // namespace reelhall
