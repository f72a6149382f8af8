#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "simulation/WholeRounds.h"

namespace reelhall::app {

// How a whole-round run is reported: the RTP split by source, the spread of a round's win, every
// feature's frequency, length and win, the largest win and the win distribution.
struct FullRoundReport {
  // Volatility index: this many standard deviations of a round's win (the 90 % two-sided factor).
  static constexpr double kVolatilityFactor = 1.645;

  static nlohmann::ordered_json Json(const WholeRoundResult& result);
  static std::string Text(const WholeRoundResult& result);
  // The gamble policy for a report's header: "" when nothing is gambled (policy 0).
  static std::string GamblePolicy(int gambleWins, const WholeRoundResult& result);
};

}  // namespace reelhall::app
