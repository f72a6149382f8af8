#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/KoLine.h"
#include "maths/fast/KoLineOutcomeTable.h"
#include "maths/fast/KoRecordOutcome.h"
#include "maths/KoSymbolAlphabet.h"

namespace reelhall {

struct KoMachineDefinition;

// Everything about one machine's wins that does not depend on the grid, worked out once by
// running the evaluation rules on made-up grids: the outcome of every type combination of each
// pay line, of every count of each scatter type and of every length of a way. Read-only once
// built; simulation workers share one.
class KoMachineOutcomes {
 public:
  // A pay line read through a table: its code (what codes() sums for it) picks an entry
  // (KoLineOutcomeTable::rows) that points into its outcomes.
  struct FastLine {
    // By free game; entries of one of the two widths, as wideEntries() tells. A line left to
    // the rules reads a one-entry table saying "look here" and has no outcomes.
    std::array<const uint32_t*, 2> rows{};
    std::array<const uint8_t*, 2> narrowEntries{};
    std::array<const uint16_t*, 2> wideEntries{};
    std::array<const KoRecordOutcome*, 2> outcomes{};
    // Per code of the first cells: whether the line can hit at all (null: left to the rules).
    std::array<const uint8_t*, 2> prefixCanHit{};

    template <class Entry>
    const Entry* entries(bool freeGame) const {
      if constexpr (sizeof(Entry) == 1)
        return narrowEntries[freeGame];
      else
        return wideEntries[freeGame];
    }
  };

  // A few rows of one column whose types together pick a row of `codes`: what those cells add
  // to the code of every line (codeSlots() numbers a row). The rows' alphabet indices are the
  // digits of the row number, the first row lowest. Every line's code is the sum of one row of
  // each piece, so a grid's codes take a few vector additions whatever the lines.
  struct CodePiece {
    static constexpr uint32_t kMaxContents = 4096;  // keeps a 5 x 3 machine of 16 types to 3 rows a piece
    int firstCell = 0;  // KoPlainGrid::At of its first row
    int rows = 0;
    uint32_t contents = 0;  // the alphabet size to the rows
    std::vector<uint32_t> codes;

    const uint32_t* CodesOf(uint32_t content, int slots) const { return codes.data() + content * slots; }
  };

  // The outcomes keep a copy of `lines`, so the caller's lines may change or go. Lines that
  // cannot be tabled (a cell passed twice, too long) stay with the rules.
  static std::shared_ptr<const KoMachineOutcomes> Build(const KoSymbolDictionary& symbols,
                                                        std::span<const KoLine> lines, int columns, int rows,
                                                        bool isWayPay);
  static std::shared_ptr<const KoMachineOutcomes> Build(const KoMachineDefinition& machine);

  // False when the rules gave a scatter or way outcome no entry can hold: then nothing is
  // covered and every evaluation goes by the rules.
  bool complete() const { return _complete; }
  // Whether these outcomes were built for this evaluation: lines of the same cells, the same
  // symbols, grid size and kind of pay. Other lines than payLines() are compared cell by cell,
  // as another vector may come to lie where the lines they were built from lay; evaluating
  // payLines() themselves saves that.
  bool Covers(std::span<const KoLine> lines, const KoPlainGrid& grid, bool isWayPay) const {
    return _complete && isWayPay == _isWayPay && grid.symbolData() == _symbolData && grid.columns() == _columns &&
           grid.rows() == _rows &&
           (isWayPay || (lines.size() == _lines.size() && (lines.data() == _lines.data() || SameCells(lines))));
  }
  // The copy of the pay lines they were built for (none on a ways machine).
  std::span<const KoLine> payLines() const { return _lines; }

  const KoSymbolAlphabet& alphabet() const { return _alphabet; }
  bool isWayPay() const { return _isWayPay; }
  int columns() const { return _columns; }
  int rows() const { return _rows; }
  std::span<const FastLine> lines() const { return std::span(_fastLines).first(_lines.size()); }
  // The lines and after them as many that never hit as fill the last vector of codes.
  std::span<const FastLine> paddedLines() const { return _fastLines; }
  std::span<const CodePiece> codePieces() const { return _codePieces; }
  // Codes a grid has: one per line, rounded up to whole vectors of eight.
  int codeSlots() const { return _codeSlots; }
  // Whether every line reads one and the same table (lines of one length, none left to the
  // rules): the lookup can then keep the table in registers.
  bool oneTable() const { return _oneTable; }
  // Whether no line is left to the rules, so a grid is known by its types alone.
  bool everyLineTabled() const { return _everyLineTabled; }
  // Adds what `column` showing these alphabet indices (rows from 0) adds to every line's code.
  void AddColumnCodes(int column, std::span<const uint8_t> indices, uint32_t* codes) const;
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
  void BuildCodePieces(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables,
                       std::span<const KoLine> lines);
  void PointLinesAtTables(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables);
  void BuildWays();
  // The cells are all that evaluation reads of a line.
  bool SameCells(std::span<const KoLine> lines) const {
    return std::ranges::equal(lines, _lines, std::ranges::equal_to{}, &KoLine::line, &KoLine::line);
  }

  KoSymbolDictionary _symbols;  // keeps the symbol list, and so the identity grids are checked by, alive
  const std::vector<KoSymbolData>* _symbolData;
  KoSymbolAlphabet _alphabet;
  int _columns;
  int _rows;
  bool _isWayPay;
  bool _complete = true;  // false: some scatter or way outcome no table entry can hold
  std::vector<KoLine> _lines;  // what the line tables were built for
  std::vector<FastLine> _fastLines;
  std::vector<CodePiece> _codePieces;
  int _codeSlots = 0;
  bool _oneTable = false;
  bool _everyLineTabled = false;
  bool _wideEntries = false;
  std::vector<std::unique_ptr<KoLineOutcomeTable>> _lineTables;
  std::vector<KoRecordOutcome> _scatters;
  std::vector<KoRecordOutcome> _ways;
};

}  // namespace reelhall
