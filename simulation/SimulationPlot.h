#pragma once

#include <optional>
#include <string>

#include "simulation/MonteCarlo.h"

namespace reelhall {

// An SVG picture of a simulation run: the win-size distribution (spins per bin, log scale) and
// the RTP over the run, with the exact strip RTP as a reference line when it is known.
class SimulationPlot {
 public:
  static std::string Svg(const MonteCarloResult& result, const std::string& title,
                         std::optional<double> referenceRTP = std::nullopt);
};

}  // namespace reelhall
