/*
 * Names the bins from the same edges that sort the spins, so captions follow the table: bin 3
 * reads "2-5".
 */
#include "simulation/WinHistogram.h"

namespace reelhall {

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
