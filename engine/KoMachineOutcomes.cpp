/*
 * Runs the ordinary evaluation rules on small made-up grids once and stores the results, so that
 * later evaluations can look a win up by index. Build fills one object in steps: line tables or
 * way records depending on the kind of pay, and scatter records for both kinds. Line tables are
 * shared by lines of equal length, and every line gets a list of digits that leads into its table.
 * Pointers into the tables are handed out last, because widening the entries has to come first.
 * Whatever cannot be stored falls back to the rules, a single line at a time for pay lines but the
 * whole object for scatters and ways.
 */
#include "engine/KoMachineOutcomes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/KoOutcomeRecorder.h"
#include "engine/MachineLoader.h"
#include "platform/Log.h"

namespace reelhall {
namespace {

bool PassesACellTwice(const KoLine& line) {
  for (size_t i = 0; i < line.line.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (line.line[i] == line.line[j]) return true;
  return false;
}

}  // namespace

// `_symbolData` takes the address inside this object's own copy of the dictionary, which works
// because `_symbols` is declared, and so initialised, before it. The clamped size is what Covers
// compares, so a grid of any other size is not covered.
KoMachineOutcomes::KoMachineOutcomes(const KoSymbolDictionary& symbols, int columns, int rows, bool isWayPay)
    : _symbols(symbols),
      _symbolData(&_symbols.data()),
      _alphabet(symbols),
      _columns(std::clamp(columns, 1, KoPlainGrid::kMaxColumns)),
      _rows(std::clamp(rows, 1, KoPlainGrid::kMaxRows)),
      _isWayPay(isWayPay) {}

std::shared_ptr<const KoMachineOutcomes> KoMachineOutcomes::Build(const KoSymbolDictionary& symbols,
                                                                  std::span<const KoLine> lines, int columns,
                                                                  int rows, bool isWayPay) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<KoMachineOutcomes> outcomes(new KoMachineOutcomes(symbols, columns, rows, isWayPay));
  if (!isWayPay) outcomes->BuildLines(lines);
  outcomes->BuildScatters();
  if (isWayPay) outcomes->BuildWays();
  if (!outcomes->_complete)
    platform::Log::Info("Precomputed outcomes cannot hold this machine's scatter or way wins; it is evaluated cell by cell");
  return outcomes;
}

// The lines are viewed, not copied: `machine.lines` must neither move nor change while the result
// is in use.
std::shared_ptr<const KoMachineOutcomes> KoMachineOutcomes::Build(const KoMachineDefinition& machine) {
  return Build(machine.dictionary, machine.lines, machine.columns, machine.rows, machine.wayPay);
}

void KoMachineOutcomes::BuildLines(std::span<const KoLine> lines) {
  _lines = lines.data();
  _lineCount = lines.size();
  // One table per length and free-game flag, shared by the lines of that length.
  std::array<std::vector<const KoLineOutcomeTable*>, 2> byLength;
  // Tells a length whose table could not be built from one not yet seen, so a failed build is not
  // repeated for each further line of that length.
  std::array<std::vector<bool>, 2> tried;
  std::vector<std::array<const KoLineOutcomeTable*, 2>> tables(lines.size());
  int ruled = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const KoLine& line = lines[i];
    FastLine fast;
    const int length = line.count();
    if (length >= 1 && length <= FastLine::kMaxLength && !PassesACellTwice(line)) {
      for (int freeGame = 0; freeGame < 2; ++freeGame) {
        // The length itself is the index: a first line of 5 cells grows an empty vector to 6
        // slots, 0 to 5.
        if (byLength[freeGame].size() <= static_cast<size_t>(length)) {
          byLength[freeGame].resize(length + 1, nullptr);
          tried[freeGame].resize(length + 1, false);
        }
        if (!tried[freeGame][length]) {
          tried[freeGame][length] = true;
          // The free-game table splits where the base game's does, so the line's digits read both.
          const KoLineOutcomeTable* base = byLength[0][length];
          if (freeGame && !base) continue;
          if (auto table = KoLineOutcomeTable::Build(_symbols, _alphabet, length, freeGame != 0,
                                                     freeGame ? base->prefixLength() : 0)) {
            // Each table is held by its own pointer, so the addresses kept in `byLength` and
            // `tables` survive when this vector grows.
            _lineTables.push_back(std::make_unique<KoLineOutcomeTable>(std::move(*table)));
            byLength[freeGame][length] = _lineTables.back().get();
          }
        }
        tables[i][freeGame] = byLength[freeGame][length];
      }
    }
    // Both the base and the free-game table are needed; with one missing the line goes to the
    // rules in both modes.
    bool tabled = tables[i][0] && tables[i][1];
    for (int j = 0; tabled && j < length; ++j) {
      const std::optional<uint16_t> digit = DigitOf({KoPlainGrid::At(line[j]), tables[i][0]->Weight(j)});
      tabled = digit.has_value();
      if (tabled) fast.digits[j] = *digit;
    }
    if (tabled) {
      _lineLength = std::max(_lineLength, length);
    } else {
      // Clears digits already set before a later one failed, and both table pointers even if one
      // was found, so the code sums to 0 and the line is sent to the rules.
      fast = {};
      tables[i] = {};
      ++ruled;
    }
    // Added for untabled lines too, so a fast line has the same index as its pay line.
    _fastLines.push_back(fast);
  }
  PointLinesAtTables(tables);
  if (ruled > 0)
    platform::Log::Info("Precomputed line outcomes cover " + std::to_string(_lineCount - ruled) + " of " +
                        std::to_string(_lineCount) + " lines; the others are evaluated cell by cell");
}

// Runs after all tables exist, since a single wide table makes the others widen too, and entry
// pointers are read only after that.
void KoMachineOutcomes::PointLinesAtTables(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables) {
  // Every line reads entries of one width, so the lookup loop has no choice to make per line.
  _wideEntries = std::any_of(_lineTables.begin(), _lineTables.end(), [](const auto& table) { return !table->narrow(); });
  if (_wideEntries)
    for (const auto& table : _lineTables) table->Widen();
  // A line left to the rules finds entry 1 at its code (always 0: all its digits are digit 0),
  // and no outcomes, which sends it to the rules in line order with the others.
  static constexpr uint32_t kRowToTheRules[] = {0};
  // Static, because the fast lines keep pointers to these arrays after the call returns.
  static constexpr uint8_t kNarrowToTheRules[] = {1};
  static constexpr uint16_t kWideToTheRules[] = {1};
  for (size_t i = 0; i < _fastLines.size(); ++i) {
    FastLine& fast = _fastLines[i];
    for (int freeGame = 0; freeGame < 2; ++freeGame) {
      const KoLineOutcomeTable* table = tables[i][freeGame];
      if (!table) {
        fast.rows[freeGame] = kRowToTheRules;
        fast.narrowEntries[freeGame] = kNarrowToTheRules;
        fast.wideEntries[freeGame] = kWideToTheRules;
        continue;
      }
      fast.rows[freeGame] = table->rows();
      fast.narrowEntries[freeGame] = table->narrowEntries();
      fast.wideEntries[freeGame] = table->wideEntries();
      fast.outcomes[freeGame] = table->outcomes();
    }
  }
}

// Gives a cell and weight pair its digit number, reusing one where it can. If cell 7 is first read
// with weight 9, that becomes its usual weight and the digit is 7; a later read with weight 81
// gets an extra digit, which further reads of that same pair share. Weight 0 marks a cell no line
// has claimed yet.
std::optional<uint16_t> KoMachineOutcomes::DigitOf(Digit digit) {
  uint32_t& usual = _cellWeights[digit.cell];
  if (usual == 0) usual = digit.weight;
  if (usual == digit.weight) return digit.cell;
  for (size_t i = 0; i < _extraDigits.size(); ++i)
    if (_extraDigits[i].cell == digit.cell && _extraDigits[i].weight == digit.weight)
      return static_cast<uint16_t>(kFirstExtraDigit + i);
  // Digit numbers are 16 bits; past them (thousands of odd lines) a line stays with the rules.
  if (kFirstExtraDigit + _extraDigits.size() > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  _extraDigits.push_back(digit);
  return static_cast<uint16_t>(kFirstExtraDigit + _extraDigits.size() - 1);
}

void KoMachineOutcomes::BuildScatters() {
  const int cells = _columns * _rows;
  // Count is used directly as an index, hence one slot more than there are cells. On a 5 by 3 grid
  // each type has 16 slots; with 10 types, 3 scatters of type 2 in a free game lie at (10 + 2) *
  // 16 + 3 = 195.
  _scatters.assign(2 * _alphabet.size() * (cells + 1), KoRecordOutcome{});
  KoPlainGrid grid(_columns, _rows, _symbols);
  KoOutcomeRecorder recorder;
  for (int freeGame = 0; freeGame < 2; ++freeGame) {
    for (int index = 0; index < _alphabet.size(); ++index) {
      if (!(_alphabet.scatters() >> index & 1)) continue;
      // `count` scatters of the type on an otherwise empty grid; other scatter types never
      // change a type's record.
      for (int count = 1; count <= cells; ++count) {
        // Rewrites the whole grid for each count, so nothing is left from the previous type. Cells
        // fill row by row: 7 scatters on 5 columns take row 0 and two cells of row 1.
        for (int cell = 0; cell < cells; ++cell)
          grid.Set({cell % _columns, cell / _columns}, cell < count ? _alphabet.TypeAt(index) : KoSymbolType::SymbolNone);
        const auto outcome = recorder.Record([&](KoOutcomeRecorder::Finder& finder, KoOutcomeRecorder& sink) {
          finder.CheckScatterResult(grid, freeGame != 0, sink);
        });
        if (!outcome) {
          // The slot keeps its default record, which is not used as a win because Covers now
          // refuses every grid.
          _complete = false;
          continue;
        }
        _scatters[((freeGame ? _alphabet.size() : 0) + index) * (cells + 1) + count] = *outcome;
      }
    }
  }
}

// Called for way-pay machines only; on line machines `_ways` stays empty and Way must not be
// called.
void KoMachineOutcomes::BuildWays() {
  _ways.assign(2 * _alphabet.size() * (_columns + 1), KoRecordOutcome{});
  KoPlainGrid grid(_columns, _rows, _symbols);
  KoOutcomeRecorder recorder;
  for (int freeGame = 0; freeGame < 2; ++freeGame) {
    for (int index = 1; index < _alphabet.size(); ++index) {
      if (_alphabet.scatters() >> index & 1) continue;  // scatters start no way
      // One cell of the type in each of the first `count` columns: a way of that length whose
      // product of cells is 1.
      for (int count = 1; count <= _columns; ++count) {
        // For count 3 the type stands in row 0 of columns 0 to 2 and the rest is blank. A real way
        // with 2, 1 and 3 matching cells in those columns then pays this record's win times 6.
        for (int column = 0; column < _columns; ++column)
          for (int row = 0; row < _rows; ++row)
            grid.Set({column, row}, row == 0 && column < count ? _alphabet.TypeAt(index) : KoSymbolType::SymbolNone);
        const auto outcome = recorder.Record([&](KoOutcomeRecorder::Finder& finder, KoOutcomeRecorder& sink) {
          finder.CheckWayPay(grid, freeGame != 0, sink);
        });
        if (!outcome) {
          _complete = false;
          continue;
        }
        // Same layout as Way reads: free-game records follow all base ones, with `_columns` + 1
        // slots per type.
        _ways[((freeGame ? _alphabet.size() : 0) + index) * (_columns + 1) + count] = *outcome;
      }
    }
  }
}

}  // namespace reelhall
