#pragma once

#include <array>
#include <cstdint>

#include "maths/KoSymbolType.h"
#include "simulation/SymbolHitStats.h"

namespace reelhall {

// Coin totals stop at the 64-bit limit instead of wrapping: at the top bet, the largest spin win
// a machine file may give passes it within a few spins.
inline void KoAddCoins(int64_t& total, int64_t coins) {
  if (__builtin_add_overflow(total, coins, &total)) total = coins < 0 ? INT64_MIN : INT64_MAX;
}

// The counters of a simulation run: what the statistics export reports. The in-game statistics
// keep one; each worker of the simulation tool keeps its own and they are merged at the end.
struct SimulationTally {
  int64_t hits = 0;           // spins with at least one win record
  int64_t misses = 0;         // spins without one
  int64_t zerosRejected = 0;  // spins whose first outcome had no win and was drawn again
  int64_t creditsWon = 0;     // coin wins of every evaluated outcome
  std::array<SymbolHitStats, kSymbolTypeCount> comboCounts{};

  void AddToCombo(KoSymbolType type, int comboIndex, int times = 1) {
    const auto index = static_cast<unsigned>(type);
    if (index < comboCounts.size()) comboCounts[index].AddToCombo(comboIndex, times);
  }

  void Merge(const SimulationTally& other) {
    hits += other.hits;
    misses += other.misses;
    zerosRejected += other.zerosRejected;
    KoAddCoins(creditsWon, other.creditsWon);
    for (size_t i = 0; i < comboCounts.size(); ++i)
      for (size_t k = 0; k < comboCounts[i].combo.size(); ++k) comboCounts[i].combo[k] += other.comboCounts[i].combo[k];
  }
};

// The statistics hook of the mass-simulation evaluator: records into a tally.
struct SimulationTallyRecorder {
  SimulationTally* tally = nullptr;
  void AddToCombo(KoSymbolType type, int comboIndex, int times = 1) { tally->AddToCombo(type, comboIndex, times); }
};

}  // namespace reelhall
