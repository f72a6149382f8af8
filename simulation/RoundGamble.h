#pragma once

#include <cstdint>

#include "platform/base/Random.h"
#include "simulation/RoundModel.h"

namespace reelhall {

// What one gamble played out did with its stake.
struct GambleOutcome {
  int64_t paid = 0;  // what the collect paid: 0 after a lost deal
  int deals = 0;     // deals played
};

// A player who gambles `stake` for up to `wins` won deals: each deal laid out by
// KoGambleRules::Deal, one of the four face-down cards turned at random, judged by IsWin. A won
// deal doubles the stake (up to the largest coin amount, as on the screen), a lost one takes it;
// after the last won deal the player collects. No wins: the stake is kept, no deal is played.
GambleOutcome PlayGamble(int64_t stake, int wins, platform::Random& random);

// The card gamble of the machines that offer it, played on a round by a stated policy: the paid
// spin's win is gambled when the spin started nothing else (a spin that starts free games or a
// bonus puts the gamble away before it can be pressed), by a player who collects after `wins`
// won deals and never plays auto-spin. Its win change (the pay less the stake) is feature
// `feature` of the round; its starts the gambles taken, its length their deals.
class RoundGamble {
 public:
  // Beyond this many won deals (one gamble in a million gets there) a policy changes nothing a
  // run can measure.
  static constexpr int kMostWins = 20;
  static constexpr const char* kFeature = "gamble";

  RoundGamble(int wins, int feature) : _wins(wins), _feature(feature) {}
  void Play(RoundRecord& round, platform::Random& random) const;

 private:
  int _wins;
  int _feature;
};

}  // namespace reelhall
