/*
 * Builds the chance of each count over all reels one reel at a time, starting from a certain count
 * of zero and folding in each reel's own distribution.
 */
#include "simulation/ScatterOdds.h"

#include "simulation/StripWindows.h"

namespace reelhall {

std::vector<double> ScatterCountOdds(const KoMachineDefinition& machine, KoSymbolType type, bool freeGame) {
  const StripWindows windows(machine, freeGame);
  std::vector<double> odds{1.0};
  for (int column = 0; column < windows.columns(); ++column) {
    std::vector<double> reel(static_cast<size_t>(windows.rows()) + 1);
    for (int stop = 0; stop < windows.stops(column); ++stop) {
      int count = 0;
      for (const KoSymbolType shown : windows.Window(column, stop)) count += shown == type;
      reel[static_cast<size_t>(count)] += 1.0 / windows.stops(column);
    }
    // The largest counts add, so the sizes add less one: two reels of three rows have 4 entries
    // each and give 7, for 0 to 6.
    std::vector<double> next(odds.size() + reel.size() - 1);
    for (size_t a = 0; a < odds.size(); ++a)
      for (size_t b = 0; b < reel.size(); ++b) next[a + b] += odds[a] * reel[b];
    odds = std::move(next);
  }
  return odds;
}

}  // namespace reelhall
