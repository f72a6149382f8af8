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
  // A coin win, binned by `bins` (those of the run's total bet) as Add(coins / totalBet) bins it.
  void AddCoins(const class CoinBins& bins, int64_t coins);
  void Merge(const WinHistogram& other) {
    for (size_t i = 0; i < counts.size(); ++i) counts[i] += other.counts[i];
  }
  // "0", "<1", "1-2", ... "100+"
  static std::string Label(int bin);
};

// The bins of coin wins at one total bet, by the least coin win of each bin after the first: a
// win is binned by compares alone, no division and no branch. Found once through the
// histogram's own edges, so a win lands where WinHistogram::BinOf puts its size in total bets.
class CoinBins {
 public:
  explicit CoinBins(int64_t totalBet);
  int BinOf(int64_t coins) const {
    if (_totalBet <= 0) return WinHistogram::BinOf(static_cast<double>(coins) / static_cast<double>(_totalBet));
    int bin = 0;
    for (const int64_t least : _least) bin += coins >= least;
    return bin;
  }

 private:
  int64_t _totalBet;
  std::array<int64_t, WinHistogram::kBins - 1> _least{};  // of bins 1, 2, ...; INT64_MAX: none
};

inline void WinHistogram::AddCoins(const CoinBins& bins, int64_t coins) { ++counts[static_cast<size_t>(bins.BinOf(coins))]; }

}  // namespace reelhall
