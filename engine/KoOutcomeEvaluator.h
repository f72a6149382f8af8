#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/KoGridView.h"
#include "engine/KoLine.h"
#include "engine/KoMachineOutcomes.h"

namespace reelhall {

// Evaluates a plain grid through a machine's precomputed outcomes: each pay line is one table
// lookup, each scatter type a count, each way its length and its product of cells per column.
// It adds exactly the records and statistics the rules would, in the same order, so the win
// total agrees to the last bit. The grid is read once into alphabet indices and per-column
// counts; nothing allocates.
template <class Stats>
class KoOutcomeEvaluator {
 public:
  // False (and nothing added) when the grid needs the rules: a type outside the machine's
  // alphabet, or, on a ways machine, wilds of two types (a wild way can then change its type,
  // which no count describes). Lines the outcomes leave to the rules go through `rules`.
  template <class Rules, class Sink>
  bool Evaluate(const KoMachineOutcomes& outcomes, std::span<const KoLine> lines, const KoPlainGrid& grid,
                bool isWayPay, bool freeGame, Rules& rules, Stats& stats, Sink& sink) {
    if (!Read(outcomes.alphabet(), grid)) return false;
    if (isWayPay) {
      const uint64_t wilds = _present & outcomes.alphabet().wilds();
      if (wilds & (wilds - 1)) return false;
      AddWays(outcomes, freeGame, wilds, stats, sink);
    } else {
      AddLines(outcomes, lines, grid, freeGame, rules, stats, sink);
    }
    AddScatters(outcomes, freeGame, stats, sink);
    return true;
  }

 private:
  struct Win {
    double win;
  };

  bool Read(const KoSymbolAlphabet& alphabet, const KoPlainGrid& grid) {
    _columns = grid.columns();
    _rows = grid.rows();
    _radix = alphabet.size();
    std::fill_n(_counts.begin(), _columns * _radix, uint8_t{0});
    uint64_t present = 0;
    for (int column = 0; column < _columns; ++column) {
      for (int row = 0; row < _rows; ++row) {
        const KoPlainGrid::Symbol cell = grid.At({column, row});
        const uint8_t index = alphabet.IndexOf(grid.Type(cell));
        if (index == KoSymbolAlphabet::kOutside) return false;
        _index[cell] = index;
        ++_counts[column * _radix + index];
        present |= uint64_t{1} << index;
      }
    }
    _present = present;
    return true;
  }

  template <class Rules, class Sink>
  void AddLines(const KoMachineOutcomes& outcomes, std::span<const KoLine> lines, const KoPlainGrid& grid,
                bool freeGame, Rules& rules, Stats& stats, Sink& sink) {
    const std::span<const KoMachineOutcomes::FastLine> fastLines = outcomes.lines();
    const std::span<const KoMachineOutcomes::Digit> digits = outcomes.digits();
    if (_entries.size() < fastLines.size()) _entries.resize(fastLines.size());
    if (_values.size() < digits.size()) _values.resize(digits.size());
    for (size_t d = 0; d < digits.size(); ++d) _values[d] = _index[digits[d].cell] * digits[d].weight;
    // All lookups first, free of branches, so the table reads overlap; then the few lines that
    // left a trace, in line order.
    for (size_t i = 0; i < fastLines.size(); ++i) {
      const KoMachineOutcomes::FastLine& line = fastLines[i];
      uint32_t code = 0;
      for (int j = 0; j < line.length; ++j) code += _values[line.digits[j]];
      _entries[i] = line.tables[freeGame] ? line.tables[freeGame]->Entry(code) : 0;
    }
    for (size_t i = 0; i < fastLines.size(); ++i) {
      const KoLineOutcomeTable* table = fastLines[i].tables[freeGame];
      if (!table) {
        rules.CheckLine(lines[i], grid, freeGame, sink);
      } else if (_entries[i] != 0) {
        const KoRecordOutcome& outcome = table->Outcome(_entries[i]);
        outcome.Record(stats);
        if (outcome.wins) sink.Back(outcome);
      }
    }
  }

  // The ways, in the order column 0 starts them (bottom row first). With at most one wild type
  // W on the grid a way of type T counts column c when c holds a T, or a W while W's own way is
  // over (it lasts as long as every column from the left holds a W); its product takes the T
  // and W cells of each column up to the first column with none.
  template <class Sink>
  void AddWays(const KoMachineOutcomes& outcomes, bool freeGame, uint64_t wilds, Stats& stats, Sink& sink) {
    const int wild = wilds ? std::countr_zero(wilds) : -1;
    std::array<uint8_t, KoPlainGrid::kMaxColumns> wildCells{};
    int wildRun = 0;
    for (int column = 0; column < _columns; ++column) wildCells[column] = wild < 0 ? 0 : Count(column, wild);
    while (wildRun < _columns && wildCells[wildRun] > 0) ++wildRun;

    const uint64_t noWay = outcomes.alphabet().scatters() | 1;  // scatters and empty cells win no way
    uint64_t started = 0;
    for (int row = 0; row < _rows; ++row) {
      const int type = _index[KoPlainGrid::At({0, row})];
      const uint64_t bit = uint64_t{1} << type;
      if ((started | noWay) & bit) continue;
      started |= bit;
      int count = 1;
      if (type == wild) {
        count = wildRun;
      } else {
        while (count < _columns && (Count(count, type) > 0 || (wildCells[count] > 0 && count > wildRun))) ++count;
      }
      const KoRecordOutcome& outcome = outcomes.Way(freeGame, type, count);
      if (outcome.records == 0 && !outcome.wins) continue;
      outcome.Record(stats);
      if (!outcome.wins) continue;
      Win way{outcome.win};
      for (int column = 0; column < _columns; ++column) {
        const int cells = (type == wild ? 0 : Count(column, type)) + wildCells[column];
        if (cells == 0) break;
        way.win *= cells;
      }
      sink.Front(way);
    }
  }

  // One record per scatter type present, in the order the types are first met (rows from the
  // bottom, each row from the left).
  template <class Sink>
  void AddScatters(const KoMachineOutcomes& outcomes, bool freeGame, Stats& stats, Sink& sink) {
    uint64_t waiting = _present & outcomes.alphabet().scatters();
    if (!waiting) return;
    if (!(waiting & (waiting - 1))) {
      AddScatter(outcomes, freeGame, std::countr_zero(waiting), stats, sink);
      return;
    }
    for (int row = 0; row < _rows && waiting; ++row) {
      for (int column = 0; column < _columns; ++column) {
        const int type = _index[KoPlainGrid::At({column, row})];
        if (!(waiting >> type & 1)) continue;
        waiting &= ~(uint64_t{1} << type);
        AddScatter(outcomes, freeGame, type, stats, sink);
      }
    }
  }

  template <class Sink>
  void AddScatter(const KoMachineOutcomes& outcomes, bool freeGame, int type, Stats& stats, Sink& sink) {
    int count = 0;
    for (int column = 0; column < _columns; ++column) count += Count(column, type);
    const KoRecordOutcome& outcome = outcomes.Scatter(freeGame, type, count);
    outcome.Record(stats);
    if (outcome.wins) sink.Front(outcome);
  }

  int Count(int column, int type) const { return _counts[column * _radix + type]; }

  int _columns = 0;
  int _rows = 0;
  int _radix = 0;
  uint64_t _present = 0;
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows> _index{};
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoSymbolAlphabet::kMaxSize> _counts{};
  std::vector<uint16_t> _entries;  // per line; sized once per machine
  std::vector<uint32_t> _values;   // per digit of the machine's lines
};

}  // namespace reelhall
