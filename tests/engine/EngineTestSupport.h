/*
 * Builds small grids for the engine tests from short symbol names and literal columns. Pays and
 * MakeData turn reward lists into the symbol data that the nodes share, and TestGrid places one
 * node per cell and evaluates them through its own match manager. Its plain copy is taken from the
 * same nodes, so a test can feed equal grids to both evaluation paths. Results point into the grid
 * and the lines, which must outlive them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/KoFindMatchManager.h"
#include "engine/KoSymbol.h"
#include "platform/Log.h"

namespace reelhall::testing {

// Short names let a grid in a test be read like a picture.
constexpr auto None = KoSymbolType::SymbolNone;
constexpr auto A = KoSymbolType::Symbol_1;
constexpr auto B = KoSymbolType::Symbol_2;
constexpr auto K = KoSymbolType::Symbol_3;
constexpr auto Q = KoSymbolType::Symbol_4;
constexpr auto J = KoSymbolType::Symbol_5;
constexpr auto X = KoSymbolType::Symbol_6;
constexpr auto W = KoSymbolType::SymbolWild_1;
constexpr auto W2 = KoSymbolType::SymbolWild_2;
constexpr auto S1 = KoSymbolType::SymbolScatter_1;
constexpr auto S2 = KoSymbolType::SymbolScatter_2;

// The reward at index n - 1 is paid for n symbols: {0, 0, 5} pays 5 for three and nothing for
// fewer. An empty list pays nothing.
inline KoRule Pays(std::vector<float> reward) {
  KoRule rule;
  rule.reward = std::move(reward);
  return rule;
}

// Records keep the order of `rules`. All symbols built from the result share one table.
inline KoSymbol::Data MakeData(std::vector<std::pair<KoSymbolType, KoRule>> rules) {
  auto data = std::make_shared<std::vector<KoSymbolData>>();
  for (auto& [type, rule] : rules) {
    KoSymbolData record;
    record.type = type;
    record.sprite = "art/test/" + ToString(type) + ".svg";
    record.rule = std::move(rule);
    data->push_back(std::move(record));
  }
  return data;
}

// Captures log lines for a test.
class LogCapture {
 public:
  LogCapture()
      : _sink([this](platform::LogLevel level, std::string_view line) {
          (level == platform::LogLevel::Error ? errors : infos).emplace_back(line);
        }) {}
  std::vector<std::string> errors;
  std::vector<std::string> infos;

 private:
  // Declared after the two lists, so it is removed before they are destroyed. The sink holds
  // `this`, so a LogCapture must stay where it was built.
  platform::ScopedLogSink _sink;
};

// One grid shown both ways: as symbol nodes (the machine screen's view) and as plain types
// (the simulation's view). Columns are given bottom row first.
class TestGrid {
 public:
  // The first column sets the height, and there must be at least one. The others must not be
  // shorter, since their cells are read unchecked.
  TestGrid(KoSymbol::Data data, std::vector<std::vector<KoSymbolType>> columns)
      : _columns(static_cast<int>(columns.size())), _rows(static_cast<int>(columns.at(0).size())) {
    for (int c = 0; c < _columns; ++c) {
      for (int r = 0; r < _rows; ++r) {
        auto symbol = std::make_unique<KoSymbol>(data);
        symbol->Awake();
        symbol->StartWith(columns[c][r], {c, r}, {}, {100, 100});
        _nodes.push_back(std::move(symbol));
      }
    }
    _dictionary = *CreateDictionaryData(data);
    _manager.SetGridSize(_columns, _rows);
  }

  // Nodes are stored column by column: with three rows, cell {2, 1} is at 2 * 3 + 1 = 7. The grid
  // keeps ownership.
  KoSymbol* At(KoCell cell) const { return _nodes[cell.column * _rows + cell.row].get(); }
  KoFindMatchManager::SymbolToCell symbolToCell() const {
    return [this](KoCell cell) { return At(cell); };
  }
  // A copy of the types at the time of the call; later changes to the nodes do not reach it.
  KoPlainGrid Plain() const {
    KoPlainGrid grid(_columns, _rows, _dictionary);
    for (int c = 0; c < _columns; ++c)
      for (int r = 0; r < _rows; ++r) grid.Set({c, r}, At({c, r})->type());
    return grid;
  }
  KoFindMatchManager& manager() { return _manager; }

  // The records keep pointers to the given lines and to this grid's nodes, so both must live as
  // long as the records are read.
  KoPaylineList Evaluate(std::span<const KoLine> lines, bool wayPay, bool freeGame = false) {
    return _manager.GetPayLines(lines, symbolToCell(), wayPay, freeGame);
  }

 private:
  int _columns;
  int _rows;
  std::vector<std::unique_ptr<KoSymbol>> _nodes;
  KoSymbolDictionary _dictionary;
  KoFindMatchManager _manager;
};

// Pay line through the given rows, one cell per column from the left.
inline KoLine LineThroughRows(int number, std::vector<int> rows) {
  KoLine line;
  line.number = number;
  // Rows {1, 1, 1, 0, 0} become the cells {0,1}, {1,1}, {2,1}, {3,0} and {4,0}.
  for (int c = 0; c < static_cast<int>(rows.size()); ++c) line.line.emplace_back(c, rows[c]);
  return line;
}

}  // namespace reelhall::testing
