/*
 * Precomputes what each stop of each reel shows by placing a KoReelStrips there and asking for its
 * symbols at the end of a spin. The constructor does all of this work; a reel's windows then lie
 * end to end in one vector, where a window starts at stop times rows.
 */
#include "simulation/StripWindows.h"

#include <algorithm>
#include <iterator>

#include "maths/KoReelStrips.h"
#include "platform/base/Random.h"

namespace reelhall {

StripWindows::StripWindows(const KoMachineDefinition& machine, bool freeGame, bool expandWilds) : _rows(machine.rows) {
  // One entry more than the visible rows, for the spare node; only the first rows entries are
  // copied out below.
  std::vector<int> ids(static_cast<size_t>(machine.rows) + 1);
  for (int column = 0; column < machine.columns; ++column) {
    KoReelStrips reel;
    reel.setColumn(column);
    reel.setCount(machine.rows + 1);  // the visible rows and the spare node above them
    reel.setRollTimes(machine.timings.rollTimes);
    reel.SetReelStrips(machine.reelStrips[column], machine.reelStripsFS[column]);
    platform::Random unused;  // parsing places the reel at random; the windows do not care where
    reel.ParseStrips(machine.name, unused);
    reel.setFreegame(freeGame);
    const int length = static_cast<int>(reel.curReelStripList().size());
    std::vector<KoSymbolType> windows;
    windows.reserve(static_cast<size_t>(length) * _rows);
    for (int stop = 0; stop < length; ++stop) {
      reel.setCurSymbolNode(stop);
      reel.GetSymbolIDsAtEnd(machine.timings.minSpinDuration, machine.timings.eachReelStopDelay, ids);
      for (int row = 0; row < _rows; ++row) {
        const int id = ids[static_cast<size_t>(row)];
        // As unsigned, a negative id becomes a huge value, so one compare catches ids on both
        // sides of the range.
        windows.push_back(static_cast<unsigned>(id) < kSymbolTypeCount ? static_cast<KoSymbolType>(id)
                                                                        : KoSymbolType::SymbolNone);
      }
    }
    if (expandWilds) {
      for (int stop = 0; stop < length; ++stop) {
        const auto first = windows.begin() + static_cast<std::ptrdiff_t>(stop) * _rows;
        // The search runs back from the last row: with wilds in rows 0 and 2, the one in row 2
        // fills the window. Reaching the reverse end means no wild, and the window stays as it is.
        const auto highestWild = std::find_if(std::make_reverse_iterator(first + _rows), std::make_reverse_iterator(first),
                                              [](KoSymbolType type) { return SymbolCheck::IsWild(type); });
        if (highestWild != std::make_reverse_iterator(first)) std::fill(first, first + _rows, *highestWild);
      }
    }
    _stops.push_back(length);
    _windows.push_back(std::move(windows));
  }
}

double StripWindows::cycle() const {
  // Multiplied as a double: five reels of 84 stops already give 4,182,119,424, more than a 32-bit
  // int holds.
  double product = 1;
  for (int length : _stops) product *= length;
  return product;
}

}  // namespace reelhall
