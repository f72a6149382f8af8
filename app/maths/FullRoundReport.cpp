/*
 * Turns the result of a whole-round run into an ordered JSON summary and a plain-text report. Both
 * readers take the same tally and the same figures from WholeRoundResult, and each works out its
 * own ratios, so a formula changed in Json must be changed in Text too. Features are matched by
 * position: index k picks the name and its entries in the tally's arrays. Nothing is stored
 * between calls.
 */
#include "app/maths/FullRoundReport.h"

#include <cstdio>

namespace reelhall::app {
namespace {

// Two-sided normal factors: 95 % of a normal distribution lies within 1.959964 standard deviations
// of its mean, 99 % within 2.575829.
constexpr double kZ95 = 1.959964;
constexpr double kZ99 = 2.575829;

// Low end first, high end second. Neither end is clamped, so a wide interval can start below zero.
nlohmann::ordered_json RoundInterval(double centre, double halfWidth) {
  return nlohmann::ordered_json::array({centre - halfWidth, centre + halfWidth});
}

// Gives 0 instead of dividing by zero, which keeps NaN out of the report when a feature never
// started.
double Per(double count, double of) { return of > 0 ? count / of : 0; }

// The values go through C varargs, so pass plain numbers and C strings, never a std::string. A
// piece longer than 255 characters is cut there.
std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

nlohmann::ordered_json FullRoundReport::Json(const WholeRoundResult& result) {
  const WholeRoundTally& t = result.tally;
  const double rounds = static_cast<double>(t.rounds);
  const double bet = static_cast<double>(result.totalBet);
  // The ordered object keeps insertion order: base game first, then the features as the result
  // lists them.
  nlohmann::ordered_json split = nlohmann::ordered_json::object();
  split["base game"] = result.BaseRtp();
  nlohmann::ordered_json features = nlohmann::ordered_json::array();
  for (size_t k = 0; k < result.features.size(); ++k) {
    const double starts = static_cast<double>(t.featureStarts[k]);
    split[result.features[k]] = result.FeatureRtp(static_cast<int>(k));
    // With 1000 rounds, 8 starts, 20000 feature coins and a bet of 50, frequency is 0.008, oneIn
    // is 125 and the average win is 20000 / 50 / 8 = 50 total bets. A oneIn of 0 means the feature
    // never started.
    features.push_back({{"feature", result.features[k]},
                        {"starts", t.featureStarts[k]},
                        {"frequency", Per(starts, rounds)},
                        {"oneIn", starts > 0 ? rounds / starts : 0.0},
                        {"averageLength", Per(static_cast<double>(t.featureLength[k]), starts)},
                        {"averageWinTotalBets", Per(static_cast<double>(t.featureCoins[k]) / bet, starts)},
                        {"rtp", result.FeatureRtp(static_cast<int>(k))}});
  }
  // Empty bins are written as well, so the list has kBins entries whatever the run produced.
  nlohmann::ordered_json histogram = nlohmann::ordered_json::array();
  for (int bin = 0; bin < WinHistogram::kBins; ++bin)
    histogram.push_back(
        {{"winTotalBets", WinHistogram::Label(bin)}, {"rounds", t.histogram.counts[static_cast<size_t>(bin)]}});
  const double rtp = result.rtp();
  const double sd = result.standardDeviation();
  const double se = result.standardError();
  // baseSpins is hits plus misses; zerosRejected stays out of it and appears as reDrawn. An rtp of
  // 0.95 with a standard error of 0.001 gives a confidence95 of about 0.94804 to 0.95196.
  return {{"rounds", t.rounds},
          {"baseSpins", t.baseTally.hits + t.baseTally.misses},
          {"freeSpins", t.freeSpins},
          {"betPerRound", result.totalBet},
          {"totalWin", t.totalCoins()},
          {"rtp", rtp},
          {"rtpSplit", split},
          {"hitFrequency", result.hitFrequency()},
          {"standardDeviation", sd},
          {"volatilityIndex", kVolatilityFactor * sd},
          {"standardError", se},
          {"confidence95", RoundInterval(rtp, kZ95 * se)},
          {"confidence99", RoundInterval(rtp, kZ99 * se)},
          {"features", features},
          {"largestWinTotalBets", static_cast<double>(t.largestWin) / bet},
          {"reDrawn", t.baseTally.zerosRejected},
          {"winHistogram", histogram}};
}

// The text starts with a comma because it is appended to a header line. A policy of 1 reads "1 won
// deal", 3 reads "3 won deals".
std::string FullRoundReport::GamblePolicy(int gambleWins, const WholeRoundResult& result) {
  if (gambleWins <= 0) return {};
  return Format(", gamble policy: base-game wins gambled for up to %d won deal%s%s", gambleWins, gambleWins == 1 ? "" : "s",
                result.GambleFeature() < 0 ? " (this machine offers no gamble)" : "");
}

std::string FullRoundReport::Text(const WholeRoundResult& result) {
  const WholeRoundTally& t = result.tally;
  const double rounds = static_cast<double>(t.rounds);
  const double bet = static_cast<double>(result.totalBet);
  const double rtp = result.rtp();
  const double se = result.standardError();
  std::string text;
  text += Format("whole-game RTP %.6f  (95%% %.6f .. %.6f, 99%% %.6f .. %.6f)\n", rtp, rtp - kZ95 * se, rtp + kZ95 * se,
                 rtp - kZ99 * se, rtp + kZ99 * se);
  text += Format("  base game     %.6f\n", result.BaseRtp());
  // Names are padded to 13 columns to line up with "base game" above; a longer name pushes its
  // number to the right.
  for (size_t k = 0; k < result.features.size(); ++k)
    text += Format("  %-13s %.6f\n", result.features[k].c_str(), result.FeatureRtp(static_cast<int>(k)));
  text += Format("hit frequency %.6f  standard deviation %.3f  volatility index %.3f  largest win %.1f bets\n",
                 result.hitFrequency(), result.standardDeviation(), kVolatilityFactor * result.standardDeviation(),
                 static_cast<double>(t.largestWin) / bet);
  for (size_t k = 0; k < result.features.size(); ++k) {
    const double starts = static_cast<double>(t.featureStarts[k]);
    // A feature without starts prints "1 in 0.0" with zero averages.
    text += Format("%-13s 1 in %.1f  (%lld starts)  average length %.2f  average win %.2f bets\n",
                   result.features[k].c_str(), starts > 0 ? rounds / starts : 0.0, static_cast<long long>(t.featureStarts[k]),
                   Per(static_cast<double>(t.featureLength[k]), starts),
                   Per(static_cast<double>(t.featureCoins[k]) / bet, starts));
  }
  text += "rounds by win (total bets):";
  for (int bin = 0; bin < WinHistogram::kBins; ++bin)
    text += Format(" %s: %lld", WinHistogram::Label(bin).c_str(),
                   static_cast<long long>(t.histogram.counts[static_cast<size_t>(bin)]));
  return text + "\n";
}

}  // namespace reelhall::app
