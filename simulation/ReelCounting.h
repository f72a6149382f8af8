#pragma once

#include <optional>
#include <string>

#include "maths/MachineLoader.h"

namespace reelhall {

struct ReelCountingFigures {
  bool exact = false;
  std::string reason;  // why counting is not exact for this machine, when it is not
  double rtp = 0;      // in total bets
};

// The strips' RTP from per-reel symbol counts, as a fast cross-check of the enumeration. Reels
// stop independently and every stop is equally likely, so each row of a reel shows a symbol with
// its frequency on the strip. That is exact when
//   - lines: every line takes one cell per column, left to right (a line's win then depends on
//     five independent symbols, the same for every line);
//   - ways: no wild can show on the first reel (a wild there starts a way of its own and changes
//     which ways the later wilds help).
// Scatter wins are counted from how many scatters of a type each reel's window holds.
class ReelCounting {
 public:
  static ReelCountingFigures Run(const KoMachineDefinition& machine, bool freeGame);
};

}  // namespace reelhall
