#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
  // One digit of a line code: the cell at a position of a line. A grid's reading gives each
  // digit its value (alphabet index times the radix to the position) once, shared by every
  // line through that cell at that position.
  struct Digit {
    KoPlainGrid::Symbol cell;
    uint32_t weight;
  };
  // A pay line read through a table: its digits in counting order.
  struct FastLine {
    static constexpr int kMaxLength = 24;  // a table of two types holds at most 22 cells
    std::array<const KoLineOutcomeTable*, 2> tables{};  // by free game; none: the rules evaluate it
    int length = 0;
    std::array<uint16_t, kMaxLength> digits{};  // into digits()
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
  std::span<const Digit> digits() const { return _digits; }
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
  uint16_t DigitOf(Digit digit);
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
  std::vector<Digit> _digits;
  std::vector<std::unique_ptr<KoLineOutcomeTable>> _lineTables;
  std::vector<KoRecordOutcome> _scatters;
  std::vector<KoRecordOutcome> _ways;
};

}  // namespace reelhall
