#pragma once

#include <utility>

#include "machine/KoSymbol.h"
#include "maths/KoGridView.h"
#include "maths/KoPayline.h"

namespace reelhall {

// The symbol nodes of a machine screen, reached through a function from cell to node.
template <class SymbolToCell>
class KoSymbolGrid {
 public:
  using Symbol = KoSymbol*;

  KoSymbolGrid(int columns, int rows, SymbolToCell symbolToCell)
      : _columns(columns), _rows(rows), _symbolToCell(std::move(symbolToCell)) {}

  int columns() const { return _columns; }
  int rows() const { return _rows; }
  Symbol At(KoCell cell) const { return _symbolToCell(cell); }
  // A missing node reads as an empty cell.
  KoSymbolType Type(Symbol symbol) const { return symbol ? symbol->type() : KoSymbolType::SymbolNone; }
  const KoRule& Rule(Symbol symbol) const { return symbol ? symbol->Rule() : KoRule::Empty(); }

 private:
  int _columns;
  int _rows;
  SymbolToCell _symbolToCell;
};

// The win records of a machine screen, whose symbols are its nodes.
using KoPayline = KoPaylineOf<KoSymbol*>;
using KoScatterPlayLine = KoScatterPlayLineOf<KoSymbol*>;
using KoWayPayPlayLine = KoWayPayPlayLineOf<KoSymbol*>;

}  // namespace reelhall
