#pragma once

#include <cstdint>

#include "platform/base/Random.h"
#include "simulation/RoundModel.h"
#include "simulation/RoundReels.h"

namespace reelhall {

// Plays a free game of `spins` free spins into feature `feature` of the round: each spin's win
// counted `multiplier` times from x2 on (as the free-game panels count it), and after each spin
// `retrigger(reels, multiplier)` free spins added (the spins the shown grid gives back, 0 for
// none; it may raise the multiplier for the spins that follow).
template <class Retrigger>
void PlayFreeGame(RoundReels& reels, platform::Random& random, FreeGameGrid& grid, int spins, int multiplier,
                  Retrigger retrigger, int feature, RoundRecord& round) {
  if (spins <= 0) return;
  const auto index = static_cast<size_t>(feature);
  ++round.featureStarts[index];
  int64_t won = 0;
  for (int left = spins; left > 0;) {
    --left;
    const RoundReels::Spin spin = reels.Free(random, grid);
    KoAddCoins(won, multiplier < 2 ? spin.coins : spin.coins * multiplier);
    ++round.freeSpins;
    ++round.featureLength[index];
    left += retrigger(reels, multiplier);
  }
  KoAddCoins(round.featureCoins[index], won);
}

}  // namespace reelhall
