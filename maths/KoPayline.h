#pragma once

#include <array>
#include <cstdint>

#include "maths/KoGridView.h"
#include "maths/KoLine.h"

namespace reelhall {

// A fixed-capacity list of symbol handles: a grid has at most 64 cells, so a win never counts
// more, and evaluation never allocates.
template <class Symbol>
class KoSymbolList {
 public:
  static constexpr int kCapacity = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;

  int size() const { return _size; }
  bool empty() const { return _size == 0; }
  Symbol operator[](int index) const { return _items[index]; }
  Symbol front() const { return _items[0]; }
  const Symbol* begin() const { return _items.data(); }
  const Symbol* end() const { return _items.data() + _size; }
  bool Contains(Symbol symbol) const {
    for (int i = 0; i < _size; ++i)
      if (_items[i] == symbol) return true;
    return false;
  }
  void Add(Symbol symbol) {
    if (_size < kCapacity) _items[_size++] = symbol;
  }
  void Truncate(int size) {
    if (size < _size) _size = size;
  }
  void Clear() { _size = 0; }

 private:
  std::array<Symbol, kCapacity> _items;
  int _size = 0;
};

// The statistics hook of evaluation when nobody records: does nothing, costs nothing.
struct KoNoStats {
  void AddToCombo(KoSymbolType, int) {}
};

// One win (and, while it is being built, one candidate) of a pay line. The way and scatter
// records below share its fields and differ in how a symbol is added. `Symbol` is the handle of
// the grid view the record was made on (a symbol node on screen, a cell in simulation).
template <class Symbol>
class KoPaylineOf {
 public:
  explicit KoPaylineOf(const KoLine* line = nullptr) : line(line) {}
  virtual ~KoPaylineOf() = default;

  const KoLine* line;  // none for way and scatter wins
  KoSymbolType type = KoSymbolType::SymbolNone;
  KoSymbolList<Symbol> symbols;             // the counted symbols; their number is the match count
  KoSymbolList<Symbol> otherWayPaySymbols;  // shown, not counted (ways only)
  double win = 0;                           // payout as a multiple of the line bet
  int multiplier = 1;
  int numWildsOnLeft = 0;

  int count() const { return symbols.size(); }

  // Pay-line rule: false ends the line.
  template <KoGridView Grid>
  bool AddSymbol(const Grid& grid, Symbol symbol) {
    const KoSymbolType symbolType = grid.Type(symbol);
    if (SymbolCheck::IsScatter(symbolType)) return false;
    if (symbols.Contains(symbol)) return true;  // a line passing the same cell twice
    const bool wild = SymbolCheck::IsWild(symbolType);
    if (symbols.empty()) {
      type = symbolType;
      if (wild) ++numWildsOnLeft;
    } else if (SymbolCheck::IsWild(type)) {
      if (wild)
        ++numWildsOnLeft;
      else
        type = symbolType;  // the first non-wild decides the line's type
    }
    if (!wild && !KoWinningPair(grid, symbol, type)) return false;
    if (wild) multiplier *= grid.Rule(symbol).wildMultiplierAmount;
    symbols.Add(symbol);
    return true;
  }

  template <KoGridView Grid>
  bool AddOtherWayPaySymbol(const Grid& grid, Symbol symbol) {
    if (symbols.Contains(symbol)) return true;
    const KoSymbolType symbolType = grid.Type(symbol);
    // A way keeps the type it started with, also a wild way that meets another wild type: which
    // row of a column is read first must not change what the way is (and pays).
    if (symbols.empty()) type = symbolType;
    if (type != symbolType && !SymbolCheck::IsWild(symbolType)) return false;
    otherWayPaySymbols.Add(symbol);
    return true;
  }

  // The rule of the first counted symbol of `wanted` (SymbolNone: the record's own type).
  template <KoGridView Grid>
  const KoRule* GetRule(const Grid& grid, KoSymbolType wanted = KoSymbolType::SymbolNone) const {
    if (wanted == KoSymbolType::SymbolNone) wanted = type;
    for (Symbol symbol : symbols)
      if (grid.Type(symbol) == wanted) return &grid.Rule(symbol);
    return nullptr;
  }

  template <KoGridView Grid>
  void UpdateWinAmount(bool freeSpin, bool isWayPay, const Grid& grid) {
    if (type == KoSymbolType::SymbolNone) return;
    const KoRule* rule = GetRule(grid);
    // Only a ways machine with two wild types gets here without a rule: a wild way whose type
    // a wild of the other type switched. It pays nothing.
    if (!rule) {
      win = 0;
      return;
    }
    win = static_cast<double>(rule->Win(count(), type, freeSpin)) * multiplier;
    if (!isWayPay || SymbolCheck::IsScatter(type)) return;
    for (int column = 0; column < grid.columns(); ++column) {
      int matching = 0;
      for (int row = 0; row < grid.rows(); ++row) {
        const KoSymbolType cellType = grid.Type(grid.At({column, row}));
        if (cellType == type || SymbolCheck::IsWild(cellType)) ++matching;
      }
      if (matching == 0) break;
      win *= matching;
    }
  }

  // A line that starts with wilds may pay more as a win of those wilds alone; a tie goes to the
  // wilds.
  template <KoGridView Grid>
  void UpdateToHighestPayingWin(bool freeSpin, const Grid& grid) {
    if (type == KoSymbolType::SymbolNone || SymbolCheck::IsWild(type) || numWildsOnLeft == 0) return;
    const Symbol wild = symbols.front();
    const KoSymbolType wildType = grid.Type(wild);
    const double wildWin = static_cast<double>(grid.Rule(wild).Win(numWildsOnLeft, wildType, freeSpin)) * multiplier;
    if (wildWin >= win) {
      win = wildWin;
      type = wildType;
      symbols.Truncate(numWildsOnLeft);
    }
  }

  // Whether the record is a win; a scatter needs only its minimum count, payout or not. Records
  // every paying combination with `stats`.
  template <KoGridView Grid, class Stats>
  bool isWin(bool freeSpin, bool isWayPay, const Grid& grid, Stats& stats) const {
    if (type == KoSymbolType::SymbolNone) return false;
    if (win > 0) {
      const int times = isWayPay ? multiplier : 1;
      for (int i = 0; i < times; ++i) stats.AddToCombo(type, count() - 1);
    }
    if (SymbolCheck::IsScatter(type)) {
      const KoRule* rule = GetRule(grid);
      return rule && count() >= rule->ScatterMinimum(freeSpin);
    }
    return win > 0;
  }

  // Ready for another candidate on `newLine` (evaluation reuses its records).
  void Reset(const KoLine* newLine, KoSymbolType newType = KoSymbolType::SymbolNone) {
    line = newLine;
    type = newType;
    symbols.Clear();
    otherWayPaySymbols.Clear();
    win = 0;
    multiplier = 1;
    numWildsOnLeft = 0;
  }
};

// A scatter win: every scatter of one type anywhere on the grid.
template <class Symbol>
class KoScatterPlayLineOf : public KoPaylineOf<Symbol> {
 public:
  // The type is a placeholder until the first symbol is added.
  KoScatterPlayLineOf() { this->type = KoSymbolType::SCATTER_START_ID; }

  bool runned = false;  // the presentation has fired this win's scatter event

  template <KoGridView Grid>
  bool AddSymbol(const Grid& grid, Symbol symbol) {
    if (!SymbolCheck::IsScatter(grid.Type(symbol)) || this->symbols.Contains(symbol)) return false;
    this->symbols.Add(symbol);
    return true;
  }

  void Reset() {
    KoPaylineOf<Symbol>::Reset(nullptr, KoSymbolType::SCATTER_START_ID);
    runned = false;
  }
};

// A way win: one counted symbol per column from the left, the other matches shown beside them.
template <class Symbol>
class KoWayPayPlayLineOf : public KoPaylineOf<Symbol> {
 public:
  template <KoGridView Grid>
  bool AddSymbol(const Grid&, Symbol symbol) {
    if (this->symbols.Contains(symbol)) return false;
    this->symbols.Add(symbol);
    return true;
  }

  void Reset() { KoPaylineOf<Symbol>::Reset(nullptr); }
};

}  // namespace reelhall
