#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "simulation/SimulationTally.h"

namespace reelhall {

// Everything the statistics file "SimulationOutput.csv" reports about one run.
struct SimulationReport {
  int64_t simulations = 0;
  int64_t totalBet = 0;  // wager per spin
  float targetRTP = 0;
  float probRejectZero = 0;
  int reelCount = 5;  // columns of the combination table; at most five are written
  SimulationTally tally;
};

// The statistics file, shared by the machine screen's simulation mode and `reelhall simulate`,
// so designers read both the same way.
class SimulationCsv {
 public:
  static constexpr const char* kFileName = "SimulationOutput.csv";

  // The whole file text: every line ends with a line break and one more follows the last row.
  static std::string Text(const SimulationReport& report);
  // Replaces `file` (never appends) with the text; logs "Output Log Path: " and the path, and
  // any failure. False when the file could not be written.
  static bool Write(const std::filesystem::path& file, const SimulationReport& report);

  // A float as the statistics have always printed it: up to 7 significant digits, shortest
  // form ("0.312", "0.3333333", "1E-05", "NaN").
  static std::string FormatFloat(float value);
};

}  // namespace reelhall
