#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "maths/KoGridView.h"
#include "maths/KoSymbolType.h"
#include "maths/MachineLoader.h"

namespace reelhall {

// Paying records of one symbol type by length: element k counts records of k + 1 symbols, up
// to every cell of the grid (a scatter record can be longer than the reels are many).
struct RecordLengths {
  static constexpr int kLengths = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;
  std::array<int64_t, kLengths> count{};

  // The longest length with a record; 0 when there is none.
  int Longest() const;
  friend bool operator==(const RecordLengths&, const RecordLengths&) = default;
};

// A machine's exact figures on one set of strips, over every combination of stop positions.
// Wins are in total bets (line-bet multiples over the unit bet); the re-draw control is not
// part of them.
struct FullCycleFigures {
  double cycle = 0;      // stop combinations: the product of the strip lengths
  int64_t hits = 0;      // combinations with any win record (also a scatter record without payout)
  double rtp = 0;        // mean win
  double meanSquare = 0;  // mean of the squared win
  double largestWin = 0;
  // Paying records of each symbol type by length, each record counted once.
  std::array<RecordLengths, kSymbolTypeCount> records{};
  // The mean win per spin, in total bets, of the records paying as each type; they add up to
  // `rtp`.
  std::array<double, kSymbolTypeCount> returnOf{};

  double hitFrequency() const { return cycle > 0 ? static_cast<double>(hits) / cycle : 0; }
  double standardDeviation() const;
  // Records of `length` symbols of `type` per spin: a mean count, not the chance of a spin
  // having one (a spin can hold several).
  double RecordsPerSpin(KoSymbolType type, int length) const;
  double ShareOfReturn(KoSymbolType type) const;
  // The longest record of any type.
  int LongestRecord() const;
};

// Full-cycle enumeration on all given threads: reels 0 and 1 pick a work item, reels 2 .. n-2
// turn like an odometer and the last reel runs innermost.
class FullCycle {
 public:
  // `progress`, if given, hears the combinations done so far and the whole cycle, on the calling
  // thread, a few times a second.
  // `expandWilds`: every reel with a wild turns wild before the evaluation.
  static FullCycleFigures Run(const KoMachineDefinition& machine, bool freeGame, int threads,
                              const std::function<void(double done, double cycle)>& progress = {},
                              bool expandWilds = false);
};

}  // namespace reelhall
