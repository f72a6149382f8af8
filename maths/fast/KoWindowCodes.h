#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/KoSymbolType.h"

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

  // What one stop shows.
  struct Stop {
    uint64_t indices;  // the rows' alphabet indices, row 0 in the lowest byte; kOutside past the grid
    uint64_t present;  // the types shown, as bits of their alphabet indices
    const uint32_t* codes;  // line machines: what the column adds to each line's code (codeSlots() numbers)
    const uint8_t* counts;  // ways machines: the column's cells of each alphabet type
    // The column's cells of each scatter type, a byte each (in alphabet order), when the
    // machine has at most eight; adding the columns' gives the grid's.
    uint64_t scatterCounts;
  };
  bool countsScatters() const { return _countsScatters; }
  const Stop& StopAt(int column, int stop) const { return _columnStops[static_cast<size_t>(column)][stop]; }
  const uint32_t* Codes(int column, int stop) const { return StopAt(column, stop).codes; }

  // Line machines of up to 64 lines: for the stops of the first reels, a bit for each line that
  // can still hit there (its first cells can still pick a row of its table with an entry other
  // than 0); the other lines' entries are 0 whatever the other reels show. Known for each pair
  // of stops of the first two reels, and for each triple of the first three while that table
  // stays small: the third reel settles most lines the first two leave open, and a spin then
  // looks up a line or two instead of a few.
  bool knowsLiveLines() const { return _liveReels > 0; }
  static constexpr int64_t kMaxLivePairs = int64_t{1} << 18;    // 4 MB of bits at most
  static constexpr int64_t kMaxLiveTriples = int64_t{1} << 18;  // the same
  int liveReels() const { return _liveReels; }
  uint64_t LiveLines(std::span<const int> stops, bool freeGame) const { return LiveLinesAt(LiveAt(stops), freeGame); }
  // Where the table keeps the stops of the first liveReels() reels: those stops as the digits of
  // one number, the first reel's the most significant, each reel's radix its stop count.
  size_t LiveAt(std::span<const int> stops) const {
    const size_t at = PairAt(stops[0], stops[1]);
    return _liveReels == 3 ? at * static_cast<size_t>(_stops[2]) + static_cast<size_t>(stops[2]) : at;
  }
  uint64_t LiveLinesAt(size_t at, bool freeGame) const { return _narrowLive ? _live32[freeGame][at] : _live[freeGame][at]; }
  // The grid at these stops, for the grids only the rules can judge.
  void Fill(KoPlainGrid& grid, std::span<const int> stops) const;

 private:
  // The place of a pair of the first two reels' stops, the first the more significant.
  size_t PairAt(int stop0, int stop1) const {
    return static_cast<size_t>(stop0) * static_cast<size_t>(_stops[1]) + static_cast<size_t>(stop1);
  }
  void FindLiveLines();
  // `other`: per line, the one reel after the first two holding some of its first cells (-1:
  // none, -2: several).
  void FindLiveLinesOnThreeReels(const std::vector<int>& other);

  std::shared_ptr<const KoMachineOutcomes> _outcomes;
  bool _wayPay;
  bool _judgedAlone;
  bool _countsScatters;
  int _rows;
  std::vector<int> _stops;
  std::vector<KoSymbolType> _types;  // by column, stop and row
  std::vector<Stop> _stopRecords;     // by column and stop
  std::array<const Stop*, KoPlainGrid::kMaxColumns> _columnStops{};
  std::vector<uint32_t> _codes;
  std::vector<uint8_t> _counts;
  // By free game, then by the first reels' stops (liveReels() of them): a simulation of one of
  // the two reads half the table.
  std::array<std::vector<uint64_t>, 2> _live;
  // The same in 32 bits when the machine has no more lines: half the reads of the cache.
  std::array<std::vector<uint32_t>, 2> _live32;
  bool _narrowLive = false;
  int _liveReels = 0;
};

}  // namespace reelhall
