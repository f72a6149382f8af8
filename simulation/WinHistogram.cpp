#include "simulation/WinHistogram.h"

namespace reelhall {

CoinBins::CoinBins(int64_t totalBet) : _totalBet(totalBet) {
  if (totalBet <= 0) return;
  // A coin win's size in total bets grows with the win, and so does its bin.
  const auto bin = [&](int64_t coins) { return WinHistogram::BinOf(static_cast<double>(coins) / static_cast<double>(totalBet)); };
  for (int b = 1; b < WinHistogram::kBins; ++b) {
    // The least win of bin b or above: every negative win's bin is 0.
    int64_t low = 0;  // it lies in [low, high], or is none when high's bin is below b
    int64_t high = INT64_MAX;
    while (low < high) {
      const int64_t middle = low + (high - low) / 2;
      if (bin(middle) >= b)
        high = middle;
      else
        low = middle + 1;
    }
    _least[static_cast<size_t>(b - 1)] = bin(low) >= b ? low : INT64_MAX;
  }
}

std::string WinHistogram::Label(int bin) {
  auto edge = [](int i) {
    const double value = kUpperEdges[static_cast<size_t>(i)];
    return std::to_string(static_cast<int>(value));
  };
  if (bin <= 0) return "0";
  if (bin == 1) return "<1";
  if (bin >= kBins - 1) return edge(kBins - 2) + "+";
  return edge(bin - 1) + "-" + edge(bin);
}

}  // namespace reelhall
