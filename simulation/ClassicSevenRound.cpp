/*
 * Plays one paid spin and, if it shows enough scatters, the free games they start, adding both to
 * the same round record.
 */
#include "simulation/ClassicSevenRound.h"

#include "maths/bonus/KoCSBonusGameSettings.h"
#include "simulation/FreeGamePlay.h"

namespace reelhall {

ClassicSevenRound::ClassicSevenRound(const KoMachineDefinition& machine)
    : _scatterMinimum(machine.dictionary.RuleOf(kScatterSymbol).ScatterMinimum(false)) {}

void ClassicSevenRound::Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  PlayPaidSpin(reels, random, control, round);
  // Counted before the free games, which spin the same reels again.
  const int scatters = reels.Scatters(kScatterSymbol);
  if (scatters < _scatterMinimum) return;
  const KoCSBonusGameSettings settings = KoCSBonusGameSettings::ForScatter(scatters);
  FreeGameGrid grid;
  // The callback gives the spins to add after a free spin; 0 keeps the game at its starting
  // length.
  PlayFreeGame(
      reels, random, grid, settings.freeSpins, settings.multiplier, [](const RoundReels&, int&) { return 0; }, kFreeGames,
      round);
}

}  // namespace reelhall
