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
// and at the given lines, which must outlive them. Each controller owns one; every call takes
// the grid size of the machine (clamped to 1 .. 8 columns and rows).
class KoFindMatchManager {
 public:
  using SymbolToCell = std::function<KoSymbol*(KoCell)>;

  void setRecorder(KoComboRecorder* recorder) { _finder.stats().recorder = recorder; }

  KoPaylineList GetPayLines(std::span<const KoLine> lines, int columns, int rows, const SymbolToCell& symbolToCell,
                            bool isWayPay, bool freeGame);
  std::vector<std::unique_ptr<KoWayPayPlayLine>> CheckWayPay(int columns, int rows, const SymbolToCell& symbolToCell,
                                                             bool freeGame);
  std::vector<std::unique_ptr<KoScatterPlayLine>> CheckScatter(int columns, int rows,
                                                               const SymbolToCell& symbolToCell, bool freeGame);

  static bool WinningPair(const KoSymbol& symbol1, const KoSymbol& symbol2);
  static bool WinningPair(const KoSymbol& symbol1, KoSymbolType type);
  // One record's win times the line bet, fraction dropped.
  static int64_t WinAmountForPayline(const KoPayline& payline, double lineBet);
  // The sum of every record's win times the line bet, fraction dropped.
  static int64_t WinAmountForPaylines(const KoPaylineList& paylines, double lineBet);

 private:
  using Grid = KoSymbolGrid<const SymbolToCell&>;
  static Grid MakeGrid(int columns, int rows, const SymbolToCell& symbolToCell);

  KoMatchFinder<Grid, KoComboRecorderRef> _finder;
};

}  // namespace reelhall
