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

// Evaluates a plain grid through a machine's precomputed outcomes: each pay line is a sum of
// digits and two small table reads, each scatter type a count, each way its length and its
// product of cells per column. It adds exactly the records and statistics the rules would, in
// the same order, so the win total agrees to the last bit. The grid is read once, into alphabet
// indices and either line digits or per-column counts; nothing allocates once sized for a
// machine.
template <class Stats>
class KoOutcomeEvaluator {
 public:
  // False (and nothing added) when the grid needs the rules: a type outside the machine's
  // alphabet, or, on a ways machine, wilds of two types (a wild way can then change its type,
  // which no count describes). Lines the outcomes leave to the rules go through `rules`.
  template <class Rules, class Sink>
  bool Evaluate(const KoMachineOutcomes& outcomes, std::span<const KoLine> lines, const KoPlainGrid& grid,
                bool isWayPay, bool freeGame, Rules& rules, Stats& stats, Sink& sink) {
    if (isWayPay) {
      if (!Read<true>(outcomes, grid)) return false;
      const uint64_t wilds = _present & outcomes.alphabet().wilds();
      if (wilds & (wilds - 1)) return false;
      AddWays(outcomes, freeGame, wilds, stats, sink);
    } else {
      SizeForLines(outcomes);
      if (!Read<false>(outcomes, grid)) return false;
      AddLines(outcomes, lines, grid, freeGame, rules, stats, sink);
    }
    AddScatters(outcomes, freeGame, stats, sink);
    return true;
  }

 private:
  struct Win {
    double win;
  };

  // One pass over the cells: alphabet indices and the types present, and, for ways, the cells
  // of each type per column or, for lines, each cell's value at its usual position. Free of
  // branches on the cells: a type outside the alphabet shows as its index in `present`.
  template <bool kWays>
  bool Read(const KoMachineOutcomes& outcomes, const KoPlainGrid& grid) {
    static_assert(KoSymbolAlphabet::kOutside < KoSymbolAlphabet::kMaxSize);
    const KoSymbolAlphabet& alphabet = outcomes.alphabet();
    if (grid.columns() != _columns || grid.rows() != _rows) {
      _index.fill(KoSymbolAlphabet::kOutside);  // cells outside the grid match no type
      _columns = grid.columns();
      _rows = grid.rows();
    }
    _radix = alphabet.size();
    if constexpr (kWays) std::fill_n(_counts.begin(), _columns * _radix, uint8_t{0});
    // Locals, as byte stores could otherwise change any member in the compiler's eyes.
    const int columns = _columns;
    const int rows = _rows;
    const int radix = _radix;
    uint8_t* indices = _index.data();
    uint8_t* counts = _counts.data();
    uint32_t* values = _values.data();
    const uint32_t* weights = outcomes.cellWeights().data();
    uint64_t present = 0;
    for (int column = 0; column < columns; ++column) {
      const int first = KoPlainGrid::At({column, 0});
      for (int cell = first; cell < first + rows; ++cell) {
        const KoSymbolType type = grid.Type(static_cast<KoPlainGrid::Symbol>(cell));
        const uint8_t index = alphabet.IndexOf(type);
        indices[cell] = index;
        present |= alphabet.BitOf(type);
        if constexpr (kWays)
          ++counts[column * radix + index];
        else
          values[cell] = index * weights[cell];
      }
    }
    _present = present;
    return !(present >> KoSymbolAlphabet::kOutside & 1);
  }

  void SizeForLines(const KoMachineOutcomes& outcomes) {
    const size_t lines = outcomes.lines().size();
    if (_entries.size() < lines) {
      _entries.resize(lines);
      _hits.resize((lines + 63) / 64);
    }
    const size_t digits = KoMachineOutcomes::kFirstExtraDigit + outcomes.extraDigits().size();
    if (_values.size() < digits) _values.resize(digits);  // kZeroDigit stays 0
  }

  template <class Rules, class Sink>
  void AddLines(const KoMachineOutcomes& outcomes, std::span<const KoLine> lines, const KoPlainGrid& grid,
                bool freeGame, Rules& rules, Stats& stats, Sink& sink) {
    const std::span<const KoMachineOutcomes::FastLine> fastLines = outcomes.lines();
    const std::span<const KoMachineOutcomes::Digit> extras = outcomes.extraDigits();
    uint32_t* extraValues = _values.data() + KoMachineOutcomes::kFirstExtraDigit;
    for (size_t d = 0; d < extras.size(); ++d) extraValues[d] = _index[extras[d].cell] * extras[d].weight;
    if (outcomes.wideEntries())
      FindHits<uint16_t>(fastLines, outcomes.lineLength(), freeGame);
    else
      FindHits<uint8_t>(fastLines, outcomes.lineLength(), freeGame);
    // The lines that left a trace, in line order.
    for (size_t word = 0; word * 64 < fastLines.size(); ++word) {
      for (uint64_t hits = _hits[word]; hits; hits &= hits - 1) {
        const size_t line = word * 64 + std::countr_zero(hits);
        const KoRecordOutcome* tabled = fastLines[line].outcomes[freeGame];
        if (!tabled) {
          rules.CheckLine(lines[line], grid, freeGame, sink);
          continue;
        }
        const KoRecordOutcome& outcome = tabled[_entries[line]];
        outcome.Record(stats);
        if (outcome.wins) sink.Back(outcome);
      }
    }
  }

  // The usual line lengths get a loop of that many digits, unrolled; others count at run time.
  template <class Entry>
  void FindHits(std::span<const KoMachineOutcomes::FastLine> lines, int length, bool freeGame) {
    switch (length) {
      case 3: return FindHitsOfLength<3, Entry>(lines, length, freeGame);
      case 4: return FindHitsOfLength<4, Entry>(lines, length, freeGame);
      case 5: return FindHitsOfLength<5, Entry>(lines, length, freeGame);
      case 6: return FindHitsOfLength<6, Entry>(lines, length, freeGame);
      default: return FindHitsOfLength<0, Entry>(lines, length, freeGame);
    }
  }

  // Every line's table entry, free of branches so the table reads overlap, and one bit per line
  // with an entry other than 0. The bits stay in a register until 64 lines are done: a store
  // at a place that depends on the entries would hold up the next line's reads.
  // `kLength` 0: `length` at run time.
  template <int kLength, class Entry>
  void FindHitsOfLength(std::span<const KoMachineOutcomes::FastLine> lines, int length, bool freeGame) {
    const int digits = kLength > 0 ? kLength : length;
    const uint32_t* values = _values.data();
    uint16_t* entries = _entries.data();
    for (size_t first = 0; first < lines.size(); first += 64) {
      const size_t end = std::min(first + 64, lines.size());
      uint64_t hits = 0;
      for (size_t i = first; i < end; ++i) {
        const KoMachineOutcomes::FastLine& line = lines[i];
        uint32_t code = 0;
        for (int j = 0; j < digits; ++j) code += values[line.digits[j]];
        const uint32_t at = line.rows[freeGame][code & 0xFFFF] + (code >> KoLineOutcomeTable::kSuffixShift);
        const Entry entry = line.template entries<Entry>(freeGame)[at];
        entries[i] = entry;
        hits |= uint64_t{entry != 0} << (i - first);
      }
      _hits[first / 64] = hits;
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
    const KoRecordOutcome& outcome = outcomes.Scatter(freeGame, type, CellsOf(type));
    outcome.Record(stats);
    if (outcome.wins) sink.Front(outcome);
  }

  int Count(int column, int type) const { return _counts[column * _radix + type]; }
  // Over the whole index array at once (cells outside the grid hold kOutside): a few vector
  // compares instead of a loop per column.
  int CellsOf(int type) const {
    const auto wanted = static_cast<uint8_t>(type);
    uint8_t cells = 0;  // at most 64
    for (const uint8_t index : _index) cells += index == wanted;
    return cells;
  }

  int _columns = 0;
  int _rows = 0;
  int _radix = 0;
  uint64_t _present = 0;
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows> _index{};
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoSymbolAlphabet::kMaxSize> _counts{};
  // Sized once per machine:
  std::vector<uint16_t> _entries;  // per line: its table entry
  std::vector<uint64_t> _hits;     // per 64 lines: a bit for each with an entry other than 0
  std::vector<uint32_t> _values;    // per digit of the machine's lines
};

}  // namespace reelhall
