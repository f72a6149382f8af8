#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maths/MachineLoader.h"
#include "simulation/MonteCarlo.h"
#include "simulation/RoundModel.h"
#include "simulation/SimulationTally.h"
#include "simulation/KoUint128.h"
#include "simulation/WinHistogram.h"

namespace reelhall {

struct WholeRoundSettings {
  int64_t rounds = 0;
  int threads = 1;
  uint64_t seed = 0;
  float probRejectZero = -1;  // of the bet step (boosted or not)
  int64_t totalBet = 0;
  // Shard `shard` of `shards` plays only the chunks whose number leaves that remainder, each with
  // its own stream: the shards' tallies add up to the whole run's.
  int shard = 0;
  int shards = 1;
  // The gamble policy: on a machine that offers the card gamble, a base-game win is gambled for
  // up to this many won deals (RoundGamble); 0: never gambled.
  int gambleWins = 0;
  // Called on the calling thread a few times a second with the rounds done so far.
  std::function<void(int64_t done)> progress;
};

// The counters of whole rounds. Whole numbers only, so tallies of chunks, threads or separate
// runs add up exactly in any order.
struct WholeRoundTally {
  int64_t rounds = 0;
  int64_t hits = 0;       // rounds that won anything or showed a win record
  int64_t freeSpins = 0;  // free spins played
  int64_t baseCoins = 0;
  std::array<int64_t, RoundRecord::kMaxFeatures> featureCoins{};
  std::array<int64_t, RoundRecord::kMaxFeatures> featureStarts{};
  std::array<int64_t, RoundRecord::kMaxFeatures> featureLength{};
  KoUint128 sumSquaredCoins = 0;  // of each round's total win
  int64_t largestWin = 0;                 // coins of the best round
  WinHistogram histogram;                 // rounds by their total win in total bets
  SimulationTally baseTally;              // the base spins, as the statistics file counts them

  void Add(const RoundRecord& round, int64_t totalBet);
  void Merge(const WholeRoundTally& other);
  int64_t totalCoins() const;
};

struct WholeRoundResult {
  int64_t totalBet = 0;  // of one round
  std::vector<std::string> features;
  WholeRoundTally tally;
  std::vector<ConvergencePoint> convergence;  // the RTP after each share of the run (its own chunks)
  double seconds = 0;

  // In total bets per round.
  double rtp() const;
  double BaseRtp() const;
  double FeatureRtp(int feature) const;
  // The gamble's place among the features, or -1 when the run gambled nothing.
  int GambleFeature() const;
  double standardDeviation() const;  // of a round's win
  double standardError() const;
  double hitFrequency() const;
};

// Plays whole rounds of a machine by its round model on several threads. The run is cut into
// chunks that depend on the round count only, each with its own random stream: a seed gives the
// same figures whatever the threads.
class WholeRounds {
 public:
  static WholeRoundResult Run(const KoMachineDefinition& machine, const WholeRoundSettings& settings);
};

}  // namespace reelhall
