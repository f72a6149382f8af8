#include "maths/fast/KoMachineOutcomes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "maths/fast/KoOutcomeRecorder.h"
#include "maths/MachineLoader.h"
#include "platform/base/Log.h"

namespace reelhall {
namespace {

bool PassesACellTwice(const KoLine& line) {
  for (size_t i = 0; i < line.line.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (line.line[i] == line.line[j]) return true;
  return false;
}

}  // namespace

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
  std::shared_ptr<KoMachineOutcomes> outcomes(new KoMachineOutcomes(symbols, columns, rows, isWayPay));
  if (!isWayPay) outcomes->BuildLines(lines);
  outcomes->BuildScatters();
  if (isWayPay) outcomes->BuildWays();
  if (!outcomes->_complete)
    platform::Log::Info("Precomputed outcomes cannot hold this machine's scatter or way wins; it is evaluated cell by cell");
  return outcomes;
}

std::shared_ptr<const KoMachineOutcomes> KoMachineOutcomes::Build(const KoMachineDefinition& machine) {
  return Build(machine.dictionary, machine.lines, machine.columns, machine.rows, machine.wayPay);
}

void KoMachineOutcomes::BuildLines(std::span<const KoLine> lines) {
  _lines.assign(lines.begin(), lines.end());
  // One table per length and free-game flag, shared by the lines of that length.
  std::array<std::vector<const KoLineOutcomeTable*>, 2> byLength;
  std::array<std::vector<bool>, 2> tried;
  std::vector<std::array<const KoLineOutcomeTable*, 2>> tables(lines.size());
  int ruled = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const KoLine& line = lines[i];
    const int length = line.count();
    if (length >= 1 && !PassesACellTwice(line)) {
      for (int freeGame = 0; freeGame < 2; ++freeGame) {
        if (byLength[freeGame].size() <= static_cast<size_t>(length)) {
          byLength[freeGame].resize(length + 1, nullptr);
          tried[freeGame].resize(length + 1, false);
        }
        if (!tried[freeGame][length]) {
          tried[freeGame][length] = true;
          // The free-game table splits where the base game's does, so one code reads both.
          const KoLineOutcomeTable* base = byLength[0][length];
          if (freeGame && !base) continue;
          if (auto table = KoLineOutcomeTable::Build(_symbols, _alphabet, length, freeGame != 0,
                                                     freeGame ? base->prefixLength() : 0)) {
            _lineTables.push_back(std::make_unique<KoLineOutcomeTable>(std::move(*table)));
            byLength[freeGame][length] = _lineTables.back().get();
          }
        }
        tables[i][freeGame] = byLength[freeGame][length];
      }
    }
    if (!tables[i][0] || !tables[i][1]) {
      tables[i] = {};
      ++ruled;
    }
  }
  _codeSlots = static_cast<int>((lines.size() + 7) / 8 * 8);
  _fastLines.resize(static_cast<size_t>(_codeSlots));
  _everyLineTabled = ruled == 0;
  // The padding lines read the shared table at code 0 (every cell empty), which must say nothing.
  _oneTable = _everyLineTabled && !tables.empty() &&
              std::all_of(tables.begin(), tables.end(), [&](const auto& pair) { return pair == tables[0]; }) &&
              tables[0][0]->EntryOf(0) == 0 && tables[0][1]->EntryOf(0) == 0;
  BuildCodePieces(tables, lines);
  PointLinesAtTables(tables);
  if (ruled > 0)
    platform::Log::Info("Precomputed line outcomes cover " + std::to_string(_lines.size() - ruled) + " of " +
                        std::to_string(_lines.size()) + " lines; the others are evaluated cell by cell");
}

void KoMachineOutcomes::BuildCodePieces(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables,
                                        std::span<const KoLine> lines) {
  // What one unit of a cell's alphabet index adds to each line's code: the weight of the
  // position the line reads the cell at.
  struct Term {
    int slot;
    uint32_t weight;
  };
  std::array<std::vector<Term>, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows> terms;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!tables[i][0]) continue;  // left to the rules: its code stays 0
    for (int j = 0; j < lines[i].count(); ++j)
      terms[KoPlainGrid::At(lines[i][j])].push_back({static_cast<int>(i), tables[i][0]->Weight(j)});
  }
  // As many rows a piece as keep it to kMaxContents rows of codes.
  const auto radix = static_cast<uint32_t>(_alphabet.size());
  int pieceRows = 1;
  for (uint32_t contents = radix * radix; pieceRows < _rows && contents <= CodePiece::kMaxContents; contents *= radix)
    ++pieceRows;
  for (int column = 0; column < _columns; ++column) {
    for (int first = 0; first < _rows; first += pieceRows) {
      CodePiece piece;
      piece.firstCell = KoPlainGrid::At({column, first});
      piece.rows = std::min(pieceRows, _rows - first);
      uint32_t contents = 1;
      for (int r = 0; r < piece.rows; ++r) contents *= radix;
      piece.contents = contents;
      piece.codes.assign(static_cast<size_t>(contents) * _codeSlots, 0);
      for (uint32_t content = 0; content < contents; ++content) {
        uint32_t* codes = piece.codes.data() + static_cast<size_t>(content) * _codeSlots;
        uint32_t rest = content;
        for (int r = 0; r < piece.rows; ++r, rest /= radix)
          for (const Term& term : terms[piece.firstCell + r]) codes[term.slot] += rest % radix * term.weight;
      }
      _codePieces.push_back(std::move(piece));
    }
  }
}

void KoMachineOutcomes::AddColumnCodes(int column, std::span<const uint8_t> indices, uint32_t* codes) const {
  const auto radix = static_cast<uint32_t>(_alphabet.size());
  for (const CodePiece& piece : _codePieces) {
    if (KoPlainGrid::CellOf(static_cast<KoPlainGrid::Symbol>(piece.firstCell)).column != column) continue;
    const int first = KoPlainGrid::CellOf(static_cast<KoPlainGrid::Symbol>(piece.firstCell)).row;
    uint32_t content = 0;
    for (int r = piece.rows - 1; r >= 0; --r) content = content * radix + indices[static_cast<size_t>(first + r)];
    const uint32_t* add = piece.CodesOf(content, _codeSlots);
    for (int slot = 0; slot < _codeSlots; ++slot) codes[slot] += add[slot];
  }
}

void KoMachineOutcomes::PointLinesAtTables(const std::vector<std::array<const KoLineOutcomeTable*, 2>>& tables) {
  // Every line reads entries of one width, so the lookup loop has no choice to make per line.
  _wideEntries = std::any_of(_lineTables.begin(), _lineTables.end(), [](const auto& table) { return !table->narrow(); });
  if (_wideEntries)
    for (const auto& table : _lineTables) table->Widen();
  // A line left to the rules finds entry 1 at its code (always 0: its cells add nothing to it),
  // and no outcomes, which sends it to the rules in line order with the others.
  static constexpr uint32_t kRowToTheRules[] = {0};
  static constexpr uint8_t kNarrowToTheRules[] = {1};
  static constexpr uint16_t kWideToTheRules[] = {1};
  // The padding after the last line finds entry 0 there: nothing.
  static constexpr uint8_t kNarrowNothing[] = {0};
  static constexpr uint16_t kWideNothing[] = {0};
  for (size_t i = 0; i < _fastLines.size(); ++i) {
    FastLine& fast = _fastLines[i];
    for (int freeGame = 0; freeGame < 2; ++freeGame) {
      const KoLineOutcomeTable* table = i < tables.size() ? tables[i][freeGame] : nullptr;
      if (!table) {
        const bool padding = i >= tables.size();
        fast.rows[freeGame] = kRowToTheRules;
        fast.narrowEntries[freeGame] = padding ? kNarrowNothing : kNarrowToTheRules;
        fast.wideEntries[freeGame] = padding ? kWideNothing : kWideToTheRules;
        continue;
      }
      fast.rows[freeGame] = table->rows();
      fast.narrowEntries[freeGame] = table->narrowEntries();
      fast.wideEntries[freeGame] = table->wideEntries();
      fast.outcomes[freeGame] = table->outcomes();
      fast.prefixCanHit[freeGame] = table->prefixCanHit();
    }
  }
}

void KoMachineOutcomes::BuildScatters() {
  const int cells = _columns * _rows;
  _scatters.assign(2 * _alphabet.size() * (cells + 1), KoRecordOutcome{});
  KoPlainGrid grid(_columns, _rows, _symbols);
  KoOutcomeRecorder recorder;
  for (int freeGame = 0; freeGame < 2; ++freeGame) {
    for (int index = 0; index < _alphabet.size(); ++index) {
      if (!(_alphabet.scatters() >> index & 1)) continue;
      // `count` scatters of the type on an otherwise empty grid; other scatter types never
      // change a type's record.
      for (int count = 1; count <= cells; ++count) {
        for (int cell = 0; cell < cells; ++cell)
          grid.Set({cell % _columns, cell / _columns}, cell < count ? _alphabet.TypeAt(index) : KoSymbolType::SymbolNone);
        const auto outcome = recorder.Record([&](KoOutcomeRecorder::Finder& finder, KoOutcomeRecorder& sink) {
          finder.CheckScatterResult(grid, freeGame != 0, sink);
        });
        if (!outcome) {
          _complete = false;
          continue;
        }
        _scatters[((freeGame ? _alphabet.size() : 0) + index) * (cells + 1) + count] = *outcome;
      }
    }
  }
}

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
        _ways[((freeGame ? _alphabet.size() : 0) + index) * (_columns + 1) + count] = *outcome;
      }
    }
  }
}

}  // namespace reelhall
