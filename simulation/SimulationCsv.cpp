/*
 * Turns the counters of a finished run into comma-separated text and puts it on disk. Write has
 * Text build the whole content in memory and hands it over in one call. Text prints counts as
 * integers and sends its float figures through FormatFloat.
 */
#include "simulation/SimulationCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "maths/KoSymbolType.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall {

std::string SimulationCsv::FormatFloat(float value) {
  // The %G conversion below would print NAN and INF, so these values are spelled out first.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The longest result, such as -1.234567E+38, has 13 characters, so nothing is cut off.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

std::string SimulationCsv::Text(const SimulationReport& report) {
  const SimulationTally& t = report.tally;
  // A run of zero simulations divides 0 by 0 in floating point, and the ratio is then printed as
  // NaN.
  const float hitRatio = static_cast<float>(t.hits) / static_cast<float>(report.simulations);
  std::string text;
  auto line = [&text](const std::string& content) { text += content + "\n"; };
  line("Simulations ");
  line("Simulations," + std::to_string(report.simulations) + ",,Hits," + std::to_string(t.hits) + ",Misses," +
       std::to_string(t.misses) + ", Hit Ratio," + FormatFloat(hitRatio));
  line("totalBet (wager per spin)," + std::to_string(report.totalBet));
  line("total credit spents," + std::to_string(report.totalBet * report.simulations));
  line("Win Amount (not including Freespins & Bonus Games)," + std::to_string(t.creditsWon));
  line("targetRTP," + FormatFloat(report.targetRTP));
  line("probRejectZero," + FormatFloat(report.probRejectZero));
  line("Actual Zeros Rejected," + std::to_string(t.zerosRejected));
  line("");
  line("ONLY RECORDS PAYING COMBOS");
  line("Symbol ID,1 of a kind,2 of a kind,3 of a kind,4 of a kind,5 of a kind");
  // The counters hold five lengths; a wider machine's longer combinations are in the fifth.
  const int columns = std::clamp(report.reelCount, 0, SymbolHitStats::kLengths);
  for (const KoSymbolType type : AllSymbolTypes()) {
    std::string row = ToString(type);
    // k counts from zero, so k = 2 lands under "3 of a kind". GetComboValue does not check its
    // index; the clamp above keeps k inside the array.
    for (int k = 0; k < columns; ++k) {
      row.push_back(',');
      row.append(std::to_string(t.comboCounts[static_cast<size_t>(type)].GetComboValue(k)));
    }
    line(row);
  }
  text += "\n";  // the text is written as one line
  return text;
}

bool SimulationCsv::Write(const std::filesystem::path& file, const SimulationReport& report) {
  platform::Log::Info("Output Log Path: " + file.string());
  // Replaced whole, so a failed run never leaves the previous statistics half-overwritten.
  if (!platform::Files::WriteAtomically(file, Text(report))) {
    platform::Log::Error("Cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace reelhall
