#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "machine/KoSymbolGrid.h"
#include "maths/KoMatchFinder.h"

namespace reelhall {

// Receives the paying combinations evaluation records: a symbol type and its match count - 1.
// The simulation statistics implement it.
class KoComboRecorder {
 public:
  virtual ~KoComboRecorder() = default;
  virtual void AddToCombo(KoSymbolType type, int comboIndex) = 0;
};

// The statistics hook of a machine screen's evaluation: off while no recorder is set.
struct KoComboRecorderRef {
  KoComboRecorder* recorder = nullptr;
  void AddToCombo(KoSymbolType type, int comboIndex) {
    if (recorder) recorder->AddToCombo(type, comboIndex);
  }
};

using KoPaylineList = std::vector<std::unique_ptr<KoPayline>>;

// The win evaluator of a machine screen: wins of the symbol nodes standing in the grid, as win
// records the controller credits and the presentation shows. The records point at the nodes
// and at the given lines, which must outlive them.
class KoFindMatchManager {
 public:
  using SymbolToCell = std::function<KoSymbol*(KoCell)>;

  // The evaluator the machine screens share; each controller sets the grid size of its machine.
  static KoFindMatchManager& instance() {
    static KoFindMatchManager manager;
    return manager;
  }

  // The grid size of the active machine (5 x 3 until told otherwise).
  void SetGridSize(int columns, int rows);
  int columns() const { return _columns; }
  int rows() const { return _rows; }
  void setRecorder(KoComboRecorder* recorder) { _finder.stats().recorder = recorder; }

  KoPaylineList GetPayLines(std::span<const KoLine> lines, const SymbolToCell& symbolToCell, bool isWayPay,
                            bool freeGame);
  std::vector<std::unique_ptr<KoWayPayPlayLine>> CheckWayPay(const SymbolToCell& symbolToCell, bool freeGame);
  std::vector<std::unique_ptr<KoScatterPlayLine>> CheckScatter(const SymbolToCell& symbolToCell, bool freeGame);

  static bool WinningPair(const KoSymbol& symbol1, const KoSymbol& symbol2);
  static bool WinningPair(const KoSymbol& symbol1, KoSymbolType type);
  // The sum of every record's win times the line bet, fraction dropped.
  static int64_t WinAmountForPaylines(const KoPaylineList& paylines, double lineBet);

 private:
  using Grid = KoSymbolGrid<const SymbolToCell&>;
  Grid MakeGrid(const SymbolToCell& symbolToCell) const { return Grid(_columns, _rows, symbolToCell); }

  int _columns = 5;
  int _rows = 3;
  KoMatchFinder<Grid, KoComboRecorderRef> _finder;
};

}  // namespace reelhall
