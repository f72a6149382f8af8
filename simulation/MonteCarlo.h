#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "maths/MachineLoader.h"
#include "simulation/SimulationTally.h"
#include "simulation/WinHistogram.h"

namespace reelhall {

struct MonteCarloSettings {
  int64_t spins = 0;
  int threads = 1;
  uint64_t seed = 0;
  // The re-draw control (never used on the free-game strips).
  float probRejectZero = -1;
  bool freeGame = false;
  int64_t totalBet = 0;
  // Called on the calling thread a few times a second with the spins done so far.
  std::function<void(int64_t done)> progress;
};

// RTP after the first `spins` spins of the run (in the run's fixed order).
struct ConvergencePoint {
  int64_t spins = 0;
  double rtp = 0;
};

struct MonteCarloResult {
  int64_t spins = 0;
  int64_t totalBet = 0;
  double lineBet = 0;
  SimulationTally tally;
  double sumSquaredWins = 0;  // of each spin's coin win
  WinHistogram histogram;     // each spin's win in total bets
  std::vector<ConvergencePoint> convergence;
  double seconds = 0;

  double rtp() const;
  // Of a spin's win, in total bets.
  double standardDeviation() const;
  double standardError() const;
};

// Spins a machine as its screen's simulation mode does (random start positions, the re-draw
// control, the same evaluator) without the frame loop, on several threads. The run is cut into
// chunks with their own random streams, taken by the threads as they come free; results are put
// together in chunk order, so a seed gives the same figures whatever the threads.
class MonteCarlo {
 public:
  // The most spins a run takes: the largest bet times this many spins, and the wins at any
  // plausible RTP, still fit the 64-bit counters.
  static constexpr int64_t kMaxSpins = 1'000'000'000'000;
  // Runs min(settings.spins, kMaxSpins) spins.
  static MonteCarloResult Run(const KoMachineDefinition& machine, const MonteCarloSettings& settings);
  // The line bet of a total bet: whole coins per line-bet unit (a machine without lines and
  // without a unit bet counts one unit).
  static double LineBet(const KoMachineDefinition& machine, int64_t totalBet);
  static int UnitBet(const KoMachineDefinition& machine);
};

}  // namespace reelhall
