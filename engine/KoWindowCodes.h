#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/KoGridView.h"
#include "engine/KoMachineOutcomes.h"
#include "engine/KoSymbolType.h"

namespace reelhall {

// What each stop position of each reel shows, read as the outcome evaluator reads a grid: the
// rows' alphabet indices, the types present, and what the column adds to every line's code or,
// on a ways machine, its cells of each type. Worked out once for a set of strips, so a spin in
// mass simulation reads five small records instead of fifteen cells. Read-only once built;
// simulation workers share one.
class KoWindowCodes {
 public:
  // `windows[column]` holds `rows` types per stop position, stop after stop.
  KoWindowCodes(std::shared_ptr<const KoMachineOutcomes> outcomes, std::span<const std::vector<KoSymbolType>> windows,
                int rows);

  // Whether the outcomes judge every grid of these windows without the rules' help (complete,
  // no line left to the rules, the machine's grid size); if not, every grid goes to the rules.
  bool judgedAlone() const { return _judgedAlone; }
  const KoMachineOutcomes& outcomes() const { return *_outcomes; }
  bool wayPay() const { return _wayPay; }
  int columns() const { return static_cast<int>(_stops.size()); }
  int rows() const { return _rows; }
  int stops(int column) const { return _stops[static_cast<size_t>(column)]; }

  // The rows' alphabet indices, row 0 in the lowest byte; rows past the grid's hold kOutside.
  uint64_t Indices(int column, int stop) const { return _indices[At(column, stop)]; }
  // The types shown, as bits of their alphabet indices.
  uint64_t Present(int column, int stop) const { return _present[At(column, stop)]; }
  // Line machines: what the column adds to each line's code (codeSlots() numbers).
  const uint32_t* Codes(int column, int stop) const {
    return _codes.data() + At(column, stop) * static_cast<size_t>(_outcomes->codeSlots());
  }
  // Ways machines: the column's cells of each alphabet type.
  const uint8_t* Counts(int column, int stop) const {
    return _counts.data() + At(column, stop) * static_cast<size_t>(_outcomes->alphabet().size());
  }
  // Line machines of up to 64 lines: for each pair of stops of the first two reels, a bit for
  // each line that can still hit there (its first cells can still pick a row of its table with
  // an entry other than 0); the other lines' entries are 0 whatever the other reels show. Most
  // lines of most spins are settled so.
  bool knowsLiveLines() const { return !_live.empty(); }
  uint64_t LiveLines(int stop0, int stop1, bool freeGame) const {
    return _live[(static_cast<size_t>(stop0) * static_cast<size_t>(_stops[1]) + static_cast<size_t>(stop1)) * 2 +
                 freeGame];
  }
  // The grid at these stops, for the grids only the rules can judge.
  void Fill(KoPlainGrid& grid, std::span<const int> stops) const;

 private:
  void FindLiveLines();
  size_t At(int column, int stop) const { return _first[static_cast<size_t>(column)] + static_cast<size_t>(stop); }

  std::shared_ptr<const KoMachineOutcomes> _outcomes;
  bool _wayPay;
  bool _judgedAlone;
  int _rows;
  std::vector<int> _stops;
  std::vector<size_t> _first;  // by column: its first stop's record
  std::vector<KoSymbolType> _types;
  std::vector<uint64_t> _indices;
  std::vector<uint64_t> _present;
  std::vector<uint32_t> _codes;
  std::vector<uint8_t> _counts;
  std::vector<uint64_t> _live;  // by stop pair and free game
};

}  // namespace reelhall
