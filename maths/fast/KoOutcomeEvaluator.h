#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/KoLine.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/fast/KoWindowCodes.h"

namespace reelhall {

// Evaluates a plain grid through a machine's precomputed outcomes: each pay line is a code
// summed from a few rows of code pieces and two small table reads, each scatter type a count,
// each way its length and its product of cells per column. It adds exactly the records and
// statistics the rules would, in the same order, so the win total agrees to the last bit. The
// grid is read once, into alphabet indices and either line codes or per-column counts; nothing
// allocates once sized for a machine. Mass simulation can hand it reel stops instead of a grid
// (KoWindowCodes): the same reading, worked out once per stop.
template <class Stats>
class KoOutcomeEvaluator {
 public:
  // False (and nothing added) when the grid needs the rules: a type outside the machine's
  // alphabet, or, on a ways machine, wilds of two types (a wild way can then change its type,
  // which no count describes). Lines the outcomes leave to the rules go through `rules`.
  template <class Rules, class Sink>
  bool Evaluate(const KoMachineOutcomes& outcomes, std::span<const KoLine> lines, const KoPlainGrid& grid,
                bool isWayPay, bool freeGame, Rules& rules, Stats& stats, Sink& sink) {
    SizeFor(outcomes, grid.columns(), grid.rows());
    _scatterCounts.reset();
    // Three rows (the usual machine) are read in loops unrolled; a line machine whose code
    // pieces are whole columns then picks its code rows as it reads the cells.
    const bool threeRows = _rows == 3;
    const bool columnPieces = !isWayPay && threeRows && outcomes.codePieces().size() == static_cast<size_t>(_columns);
    const bool read = isWayPay       ? (threeRows ? ReadIndices<3, true, false>(outcomes, grid)
                                                  : ReadIndices<0, true, false>(outcomes, grid))
                      : columnPieces ? ReadIndices<3, false, true>(outcomes, grid)
                                     : ReadIndices<0, false, false>(outcomes, grid);
    if (!read) return false;
    if (!isWayPay && !columnPieces) PickCodeRows(outcomes);
    return Add(outcomes, isWayPay, freeGame, stats, sink,
               [&](size_t line) { rules.CheckLine(lines[line], grid, freeGame, sink); });
  }

  // The grid the reels show at `stops`, read from what `windows` worked out for each stop.
  // False, as above, when the rules must judge it. `liveAt`: the stops' KoWindowCodes::LiveAt
  // when the caller has it at hand (a draw can give it before the stops), else -1.
  template <class Sink>
  bool Evaluate(const KoMachineOutcomes& outcomes, const KoWindowCodes& windows, std::span<const int> stops,
                bool freeGame, Stats& stats, Sink& sink, int64_t liveAt = -1) {
    if (!windows.judgedAlone()) return false;
    // The table of live lines is the read of a spin most likely to miss the nearest cache: it
    // goes first, so the others overlap it.
    const bool liveLines = !windows.wayPay() && windows.knowsLiveLines();
    const uint64_t live = !liveLines   ? 0
                          : liveAt < 0 ? windows.LiveLines(stops, freeGame)
                                       : windows.LiveLinesAt(static_cast<size_t>(liveAt), freeGame);
    const int columns = windows.columns();
    SizeFor(outcomes, columns, windows.rows());
    uint64_t present = 0;
    uint64_t scatterCounts = 0;
    std::array<const KoWindowCodes::Stop*, KoPlainGrid::kMaxColumns> shown;
    for (int column = 0; column < columns; ++column) {
      const KoWindowCodes::Stop& stop = windows.StopAt(column, stops[static_cast<size_t>(column)]);
      shown[static_cast<size_t>(column)] = &stop;
      present |= stop.present;
      scatterCounts += stop.scatterCounts;
      _columnCounts[static_cast<size_t>(column)] = stop.counts;
      _codeRows[static_cast<size_t>(column)] = stop.codes;
    }
    _codeRowCount = columns;
    _present = present;
    if (present >> KoSymbolAlphabet::kOutside & 1) return false;
    // The cells' indices only where they are read: ways, and the order of several scatter types.
    const uint64_t scatters = present & outcomes.alphabet().scatters();
    _scatterCounts = windows.countsScatters() ? std::optional<uint64_t>(scatterCounts) : std::nullopt;
    auto readIndices = [&] {
      for (int column = 0; column < columns; ++column)
        std::memcpy(_index.data() + KoPlainGrid::At({column, 0}), &shown[static_cast<size_t>(column)]->indices,
                    sizeof(uint64_t));
    };
    // Counted scatters read them only in the rare case they must be put in order.
    if (windows.wayPay() || !_scatterCounts || (!liveLines && (scatters & (scatters - 1)))) readIndices();
    if (liveLines) {
      if (outcomes.wideEntries())
        AddLiveLines<uint16_t>(outcomes, live, freeGame, stats, sink);
      else if (columns == 5)
        AddLiveLines<uint8_t, 5>(outcomes, live, freeGame, stats, sink);
      else
        AddLiveLines<uint8_t>(outcomes, live, freeGame, stats, sink);
      if (_scatterCounts)
        AddCountedScatters(outcomes, freeGame, scatterCounts, readIndices, stats, sink);
      else
        AddScatters(outcomes, freeGame, stats, sink);
      return true;
    }
    return Add(outcomes, windows.wayPay(), freeGame, stats, sink, [](size_t) {});
  }

 private:
  struct Win {
    double win;
    KoSymbolType type;
  };
  // Four line codes, added in one instruction where the processor has vectors.
  using CodeLanes = uint32_t __attribute__((vector_size(16)));
  static constexpr int kBlock = 8;  // lines whose codes are summed together, in two lanes of four
  static constexpr int kLiveRound = 2;  // live lines looked up together
  static constexpr size_t kMaxCodeRows = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;

  void SizeFor(const KoMachineOutcomes& outcomes, int columns, int rows) {
    if (columns != _columns || rows != _rows) {
      _index.fill(KoSymbolAlphabet::kOutside);  // cells outside the grid match no type
      _columns = columns;
      _rows = rows;
    }
    _radix = outcomes.alphabet().size();
    const size_t lines = outcomes.paddedLines().size();
    if (_entries.size() < lines) {
      _entries.resize(lines);
      _narrowEntries.resize(lines);
      _hits.resize((lines + 63) / 64);
    }
  }

  // The lines, ways and scatters of a grid read into `_index` (and code rows or counts).
  template <class Sink, class LeftToTheRules>
  bool Add(const KoMachineOutcomes& outcomes, bool isWayPay, bool freeGame, Stats& stats, Sink& sink,
           LeftToTheRules&& leftToTheRules) {
    if (isWayPay) {
      const uint64_t wilds = _present & outcomes.alphabet().wilds();
      if (wilds & (wilds - 1)) return false;
      AddWays(outcomes, freeGame, wilds, stats, sink);
    } else {
      AddLines(outcomes, freeGame, stats, sink, leftToTheRules);
    }
    AddScatters(outcomes, freeGame, stats, sink);
    return true;
  }

  // One pass over the cells: alphabet indices and the types present. Free of branches on the
  // cells: a type outside the alphabet shows as its index in `present`. `kRows` 0: the grid's.
  // `kWays`: also each column's cells of each type. `kPickCodes`: each column is one code
  // piece, whose row its cells pick. A column's indices are kept in a register and stored at
  // once, as a byte store could change anything in the compiler's eyes.
  template <int kRows, bool kWays, bool kPickCodes>
  bool ReadIndices(const KoMachineOutcomes& outcomes, const KoPlainGrid& grid) {
    static_assert(KoSymbolAlphabet::kOutside < KoSymbolAlphabet::kMaxSize);
    static_assert(KoPlainGrid::kMaxRows == sizeof(uint64_t));
    static_assert(!kPickCodes || kRows > 0);
    const KoSymbolAlphabet& alphabet = outcomes.alphabet();
    const int columns = _columns;
    const int rows = kRows > 0 ? kRows : _rows;
    const auto radix = static_cast<uint32_t>(_radix);
    // Rows past the grid's read as outside the alphabet.
    const uint64_t outsideRows = rows < 8 ? ~uint64_t{0} << (8 * rows) & 0x3F3F3F3F3F3F3F3FULL : 0;
    std::array<uint32_t, KoPlainGrid::kMaxColumns> contents;
    uint8_t* counts = _counts.data();
    if constexpr (kWays) std::fill_n(counts, columns * radix, uint8_t{0});
    uint64_t present = 0;
    for (int column = 0; column < columns; ++column) {
      const int first = KoPlainGrid::At({column, 0});
      uint32_t content = 0;
      uint64_t indices = outsideRows;
      for (int row = rows - 1; row >= 0; --row) {
        const KoSymbolType type = grid.Type(static_cast<KoPlainGrid::Symbol>(first + row));
        const uint8_t index = alphabet.IndexOf(type);
        present |= alphabet.BitOf(type);
        indices |= uint64_t{index} << (8 * row);
        content = content * radix + index;
        if constexpr (kWays) ++counts[static_cast<uint32_t>(column) * radix + index];
      }
      if constexpr (kWays) _columnCounts[static_cast<size_t>(column)] = counts + static_cast<uint32_t>(column) * radix;
      std::memcpy(_index.data() + first, &indices, sizeof indices);
      contents[static_cast<size_t>(column)] = content;
    }
    _present = present;
    if (present >> KoSymbolAlphabet::kOutside & 1) return false;
    if constexpr (kPickCodes) {
      const KoMachineOutcomes::CodePiece* pieces = outcomes.codePieces().data();
      const int slots = outcomes.codeSlots();
      for (int column = 0; column < columns; ++column)
        _codeRows[static_cast<size_t>(column)] = pieces[column].CodesOf(contents[static_cast<size_t>(column)], slots);
      _codeRowCount = columns;
    }
    return true;
  }

  // The row of each code piece its cells pick.
  void PickCodeRows(const KoMachineOutcomes& outcomes) {
    const std::span<const KoMachineOutcomes::CodePiece> pieces = outcomes.codePieces();
    const auto radix = static_cast<uint32_t>(_radix);
    const int slots = outcomes.codeSlots();
    for (size_t p = 0; p < pieces.size(); ++p) {
      const KoMachineOutcomes::CodePiece& piece = pieces[p];
      const uint8_t* cells = _index.data() + piece.firstCell;
      uint32_t content = 0;
      for (int r = piece.rows - 1; r >= 0; --r) content = content * radix + cells[r];
      _codeRows[p] = piece.CodesOf(content, slots);
    }
    _codeRowCount = static_cast<int>(pieces.size());
  }

  template <class Sink, class LeftToTheRules>
  void AddLines(const KoMachineOutcomes& outcomes, bool freeGame, Stats& stats, Sink& sink,
                LeftToTheRules& leftToTheRules) {
    const std::span<const KoMachineOutcomes::FastLine> fastLines = outcomes.lines();
    if (outcomes.wideEntries())
      FindHits<uint16_t>(outcomes, freeGame);
    else
      FindHits<uint8_t>(outcomes, freeGame);
    // The lines that left a trace, in line order.
    for (size_t word = 0; word * 64 < fastLines.size(); ++word) {
      for (uint64_t hits = _hits[word]; hits; hits &= hits - 1) {
        const size_t line = word * 64 + std::countr_zero(hits);
        const KoRecordOutcome* tabled = fastLines[line].outcomes[freeGame];
        if (!tabled) {
          leftToTheRules(line);
          continue;
        }
        const KoRecordOutcome& outcome = tabled[outcomes.wideEntries() ? _entries[line] : _narrowEntries[line]];
        outcome.Record(stats);
        if (outcome.wins) sink.Back(outcome);
      }
    }
  }

  // The lines that can still hit, in line order, each code summed from the picked code rows
  // (`kRows` of them; 0: as many as were picked). A few lines are live on most spins, and how
  // many is as random as the stops: taken kLiveRound at a time, free of branches, the loop's
  // length is guessed right on most spins. A round short of lines reads its first line again
  // and ignores it.
  template <class Entry, int kRows = 0, class Sink>
  void AddLiveLines(const KoMachineOutcomes& outcomes, uint64_t live, bool freeGame, Stats& stats, Sink& sink) {
    const KoMachineOutcomes::FastLine* lines = outcomes.lines().data();
    const int codeRows = kRows > 0 ? kRows : _codeRowCount;
    while (live) {
      std::array<int, kLiveRound> line;
      std::array<Entry, kLiveRound> entry;
      uint32_t found = 0;
      for (int j = 0; j < kLiveRound; ++j) {
        const bool taken = live != 0;
        line[j] = taken ? std::countr_zero(live) : line[0];
        live &= live - 1;
        uint32_t code = 0;
        for (int r = 0; r < codeRows; ++r) code += _codeRows[static_cast<size_t>(r)][line[j]];
        const KoMachineOutcomes::FastLine& fast = lines[line[j]];
        entry[j] = fast.template entries<Entry>(freeGame)[fast.rows[freeGame][code & 0xFFFF] +
                                                           (code >> KoLineOutcomeTable::kSuffixShift)];
        found |= uint32_t{taken && entry[j] != 0} << j;
      }
      for (; found; found &= found - 1) {
        const int j = std::countr_zero(found);
        const KoRecordOutcome& outcome = lines[line[j]].outcomes[freeGame][entry[j]];
        outcome.Record(stats);
        if (outcome.wins) sink.Back(outcome);
      }
    }
  }

  template <class Entry>
  void FindHits(const KoMachineOutcomes& outcomes, bool freeGame) {
    if (outcomes.oneTable())
      FindHitsThrough<Entry, true>(outcomes, freeGame);
    else
      FindHitsThrough<Entry, false>(outcomes, freeGame);
  }

  // Eight lines at a time: their codes summed over the picked code rows in two vectors, then
  // each line's table entry, free of branches so the table reads overlap, and a bit for each
  // line with an entry other than 0. The bits stay in a register until 64 lines are done: a
  // store at a place that depends on the entries would hold up the next line's reads. Lines
  // past the last (up to a whole block) read a table whose only entry is 0. `kOneTable`:
  // every line reads the first line's table.
  template <class Entry, bool kOneTable>
  void FindHitsThrough(const KoMachineOutcomes& outcomes, bool freeGame) {
    const KoMachineOutcomes::FastLine* lines = outcomes.paddedLines().data();
    const int slots = outcomes.codeSlots();
    if (slots == 0) return;
    const uint32_t* const* codeRows = _codeRows.data();
    const int codeRowCount = _codeRowCount;
    uint16_t* entries = _entries.data();
    const uint32_t* rows = lines[0].rows[freeGame];
    const Entry* table = lines[0].template entries<Entry>(freeGame);
    uint64_t hits = 0;
    for (int block = 0; block < slots; block += kBlock) {
      CodeLanes low = LoadLanes(codeRows[0] + block);
      CodeLanes high = LoadLanes(codeRows[0] + block + 4);
      for (int r = 1; r < codeRowCount; ++r) {
        low += LoadLanes(codeRows[r] + block);
        high += LoadLanes(codeRows[r] + block + 4);
      }
      alignas(16) uint32_t codes[kBlock];
      std::memcpy(codes, &low, sizeof low);
      std::memcpy(codes + 4, &high, sizeof high);
      // One-byte entries are gathered into a word and tested all at once.
      uint64_t packed = 0;
      uint64_t blockHits = 0;
      for (int j = 0; j < kBlock; ++j) {
        if constexpr (!kOneTable) {
          rows = lines[block + j].rows[freeGame];
          table = lines[block + j].template entries<Entry>(freeGame);
        }
        const uint32_t code = codes[j];
        const Entry entry = table[rows[code & 0xFFFF] + (code >> KoLineOutcomeTable::kSuffixShift)];
        if constexpr (sizeof(Entry) == 1) {
          packed |= uint64_t{entry} << (8 * j);
        } else {
          entries[block + j] = entry;
          blockHits |= uint64_t{entry != 0} << j;
        }
      }
      if constexpr (sizeof(Entry) == 1) {
        std::memcpy(_narrowEntries.data() + block, &packed, sizeof packed);
        blockHits = NonZeroBytes(packed);
      }
      hits |= blockHits << (block & 63);
      if ((block + kBlock) % 64 == 0 || block + kBlock == slots) {
        _hits[static_cast<size_t>(block / 64)] = hits;
        hits = 0;
      }
    }
  }

  // A bit for each byte of `bytes` other than 0, byte 0 the lowest bit.
  static uint64_t NonZeroBytes(uint64_t bytes) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t high = (((bytes & kLow7) + kLow7) | bytes) & ~kLow7;  // each byte's top bit: not 0
    return (high >> 7) * 0x0102040810204080ULL >> 56;                    // the eight bits side by side
  }

  static CodeLanes LoadLanes(const uint32_t* codes) {
    CodeLanes lanes;
    std::memcpy(&lanes, codes, sizeof lanes);
    return lanes;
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
      Win way{outcome.win, outcomes.alphabet().TypeAt(type)};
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

  // The same from the grid's scatter counts (a byte per scatter type, alphabet order). Every
  // type's outcome is looked up, present or not (none of a type is the outcome "nothing
  // happens"), so the loop's length is the machine's alone; only when several outcomes leave a
  // trace does their order matter, and a scan of the cells (`readIndices` fills `_index`)
  // decides it.
  template <class ReadIndices, class Sink>
  void AddCountedScatters(const KoMachineOutcomes& outcomes, bool freeGame, uint64_t counts,
                          ReadIndices& readIndices, Stats& stats, Sink& sink) {
    const KoSymbolAlphabet& alphabet = outcomes.alphabet();
    const KoRecordOutcome* acting = nullptr;
    int active = 0;
    for (uint64_t types = alphabet.scatters(); types; types &= types - 1) {
      const int type = std::countr_zero(types);
      const KoRecordOutcome& outcome =
          outcomes.Scatter(freeGame, type, static_cast<int>(counts >> alphabet.ScatterByte(type) & 0xFF));
      const bool acts = outcome.wins || outcome.records > 0;
      acting = acts ? &outcome : acting;
      active += acts;
    }
    if (active == 0) return;
    if (active > 1) {
      readIndices();
      AddScatters(outcomes, freeGame, stats, sink);
      return;
    }
    acting->Record(stats);
    if (acting->wins) sink.Front(*acting);
  }

  template <class Sink>
  void AddScatter(const KoMachineOutcomes& outcomes, bool freeGame, int type, Stats& stats, Sink& sink) {
    const int cells = _scatterCounts ? static_cast<int>(*_scatterCounts >> outcomes.alphabet().ScatterByte(type) & 0xFF)
                                     : CellsOf(type);
    const KoRecordOutcome& outcome = outcomes.Scatter(freeGame, type, cells);
    outcome.Record(stats);
    if (outcome.wins) sink.Front(outcome);
  }

  int Count(int column, int type) const { return _columnCounts[static_cast<size_t>(column)][type]; }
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
  // A grid read from reel windows: its cells of each scatter type, a byte each.
  std::optional<uint64_t> _scatterCounts;
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows> _index{};
  std::array<uint8_t, KoPlainGrid::kMaxColumns * KoSymbolAlphabet::kMaxSize> _counts{};
  // Each column's cells by type: into _counts, or a window's own.
  std::array<const uint8_t*, KoPlainGrid::kMaxColumns> _columnCounts{};
  // The code rows a grid picked: one per piece, or one per reel window.
  std::array<const uint32_t*, kMaxCodeRows> _codeRows{};
  int _codeRowCount = 0;
  // Sized once per machine:
  std::vector<uint16_t> _entries;       // per line: its table entry, two bytes wide
  std::vector<uint8_t> _narrowEntries;  // or one
  std::vector<uint64_t> _hits;     // per 64 lines: a bit for each with an entry other than 0
};

}  // namespace reelhall
