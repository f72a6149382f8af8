#pragma once

#include <vector>

#include "maths/MachineLoader.h"

namespace reelhall {

// The chance of each count of `type` on a spin of the base (or free-game) strips, exactly: reels
// stop independently with every stop equally likely, so the counts of each reel's windows
// convolve. Index n holds the chance of n symbols.
std::vector<double> ScatterCountOdds(const KoMachineDefinition& machine, KoSymbolType type, bool freeGame = false);

}  // namespace reelhall
