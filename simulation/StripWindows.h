#pragma once

#include <span>
#include <vector>

#include "maths/KoSymbolType.h"
#include "maths/MachineLoader.h"

namespace reelhall {

// The symbols each stop position of each reel shows in the visible rows, worked out once from
// the strips exactly as a spin's prediction finds them (so a start position here means the same
// as on the machine screen). Mass simulation and enumeration copy windows instead of walking
// strips.
class StripWindows {
 public:
  // With `expandWilds` every window holding a wild shows its highest wild in all its rows, as
  // the expanding wilds leave a reel before the evaluation.
  StripWindows(const KoMachineDefinition& machine, bool freeGame, bool expandWilds = false);

  int columns() const { return static_cast<int>(_windows.size()); }
  int rows() const { return _rows; }
  int stops(int column) const { return _stops[static_cast<size_t>(column)]; }
  // Rows 0 .. rows-1 shown when `column` starts at `stop`.
  std::span<const KoSymbolType> Window(int column, int stop) const {
    return {_windows[static_cast<size_t>(column)].data() + static_cast<size_t>(stop) * _rows,
            static_cast<size_t>(_rows)};
  }
  // Every column's windows, stop after stop.
  std::span<const std::vector<KoSymbolType>> columnWindows() const { return _windows; }
  // The number of stop combinations: the product of the strip lengths.
  double cycle() const;

 private:
  int _rows;
  std::vector<int> _stops;
  std::vector<std::vector<KoSymbolType>> _windows;
};

}  // namespace reelhall
