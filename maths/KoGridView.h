#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "maths/KoCell.h"
#include "maths/KoRule.h"
#include "maths/KoSymbolData.h"

namespace reelhall {

// How win evaluation sees a grid: a cell gives a symbol handle whose identity tells two counted
// symbols apart, and a handle gives its type and rule. A machine screen hands out its symbol
// nodes (identity = the node); mass simulation a plain array of types (identity = the cell).
template <class G>
concept KoGridView = requires(const G& grid, KoCell cell, typename G::Symbol symbol) {
  { grid.columns() } -> std::convertible_to<int>;
  { grid.rows() } -> std::convertible_to<int>;
  { grid.At(cell) } -> std::same_as<typename G::Symbol>;
  { grid.Type(symbol) } -> std::same_as<KoSymbolType>;
  { grid.Rule(symbol) } -> std::same_as<const KoRule&>;
  { symbol == symbol } -> std::convertible_to<bool>;
};

// True when `type` is the symbol's own type or one its rule lists as matching. Only the rule of
// `symbol` is consulted.
template <KoGridView Grid>
bool KoWinningPair(const Grid& grid, typename Grid::Symbol symbol, KoSymbolType type) {
  return grid.Rule(symbol).Pairs(grid.Type(symbol), type);
}

// A grid of plain symbol types, at most kMaxColumns x kMaxRows: the fast view for simulation.
class KoPlainGrid {
 public:
  static constexpr int kMaxColumns = 8;
  static constexpr int kMaxRows = 8;
  using Symbol = uint8_t;  // column * kMaxRows + row

  // `symbols` must outlive the grid. Sizes are clamped to 1 .. 8.
  KoPlainGrid(int columns, int rows, const KoSymbolDictionary& symbols);

  int columns() const { return _columns; }
  int rows() const { return _rows; }
  // Types outside the enumeration are stored as SymbolNone (an empty cell).
  void Set(KoCell cell, KoSymbolType type) {
    _types[At(cell)] = static_cast<unsigned>(type) < kSymbolTypeCount ? type : KoSymbolType::SymbolNone;
  }
  // Rows 0 .. rows-1 of `column` from strip identifiers (GetSymbolIDsAtEnd order).
  void SetColumn(int column, std::span<const int> ids) {
    for (int row = 0; row < _rows && row < static_cast<int>(ids.size()); ++row)
      Set({column, row}, static_cast<KoSymbolType>(ids[row]));
  }
  KoSymbolType Get(KoCell cell) const { return _types[At(cell)]; }

  // Cells must lie inside the grid (the machine loader checks every pay line).
  static Symbol At(KoCell cell) { return static_cast<Symbol>(cell.column * kMaxRows + cell.row); }
  KoSymbolType Type(Symbol symbol) const { return _types[symbol]; }
  const KoRule& Rule(Symbol symbol) const { return *_rules[static_cast<int>(_types[symbol])]; }
  static KoCell CellOf(Symbol symbol) { return {symbol / kMaxRows, symbol % kMaxRows}; }
  // The symbol list the rules come from: grids of one machine share it, whichever copy of the
  // dictionary they were made with.
  const std::vector<KoSymbolData>* symbolData() const { return _symbolData; }

 private:
  int _columns;
  int _rows;
  const std::vector<KoSymbolData>* _symbolData;
  std::array<KoSymbolType, kMaxColumns * kMaxRows> _types{};
  std::array<const KoRule*, kSymbolTypeCount> _rules{};
};

}  // namespace reelhall
