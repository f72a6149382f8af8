#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace reelhall {

// Spins by the size of their win in total bets: no win, under 1x, 1-2x, 2-5x, 5-10x, 10-25x,
// 25-50x, 50-100x and 100x or more.
struct WinHistogram {
  static constexpr int kBins = 9;
  static constexpr std::array<double, kBins - 1> kUpperEdges = {0, 1, 2, 5, 10, 25, 50, 100};
  std::array<int64_t, kBins> counts{};

  // Edges compared all at once rather than in a loop whose length the branch predictor guesses.
  static int BinOf(double totalBets) {
    if (totalBets <= 0) return 0;
    int bin = 1;
    for (size_t edge = 1; edge < kUpperEdges.size(); ++edge) bin += totalBets >= kUpperEdges[edge];
    return bin;
  }
  void Add(double totalBets) { ++counts[static_cast<size_t>(BinOf(totalBets))]; }
  void Merge(const WinHistogram& other) {
    for (size_t i = 0; i < counts.size(); ++i) counts[i] += other.counts[i];
  }
  // "0", "<1", "1-2", ... "100+"
  static std::string Label(int bin);
};

}  // namespace reelhall
