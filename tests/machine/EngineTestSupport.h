/*
 * Turns a table of symbol types into live symbol nodes and runs the match manager over them, for
 * lines or for ways. The nodes are the one source of the grid's contents: the plain grid is read
 * back from them on request, so both views agree. Records from Evaluate point at these nodes, so
 * the grid must outlive any use of them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "machine/KoFindMatchManager.h"
#include "machine/KoSymbol.h"
#include "tests/maths/MathsTestSupport.h"

namespace reelhall::testing {

// One grid shown both ways: as symbol nodes (the machine screen's view) and as plain types
// (the simulation's view). Columns are given bottom row first.
class TestGrid {
 public:
  // Column 0 sets the row count, so every column must hold as many cells as it does.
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
  }

  // Nodes are stored column by column: with three rows, cell {2, 1} is node 2 * 3 + 1 = 7.
  KoSymbol* At(KoCell cell) const { return _nodes[cell.column * _rows + cell.row].get(); }
  // The lambda holds `this`, so it works only while the grid stays at its address.
  KoFindMatchManager::SymbolToCell symbolToCell() const {
    return [this](KoCell cell) { return At(cell); };
  }
  KoPlainGrid Plain() const {
    KoPlainGrid grid(_columns, _rows, _dictionary);
    for (int c = 0; c < _columns; ++c)
      for (int r = 0; r < _rows; ++r) grid.Set({c, r}, At({c, r})->type());
    return grid;
  }
  KoFindMatchManager& manager() { return _manager; }

  KoPaylineList Evaluate(std::span<const KoLine> lines, bool wayPay, bool freeGame = false) {
    return _manager.GetPayLines(lines, _columns, _rows, symbolToCell(), wayPay, freeGame);
  }

 private:
  int _columns;
  int _rows;
  std::vector<std::unique_ptr<KoSymbol>> _nodes;
  KoSymbolDictionary _dictionary;
  KoFindMatchManager _manager;
};

}  // namespace reelhall::testing
