/*
 * Plays one farm round: the paid spin, then at most one feature, chosen from the scatters it
 * shows. The mill is played to its end first, and its winnings set the spins, multiplier and wilds
 * of the free games that follow. Everything is added to the caller's round record.
 */
#include "simulation/FarmRound.h"

#include "maths/bonus/KoMillRules.h"
#include "simulation/FreeGamePlay.h"

namespace reelhall {
FarmRound::FarmRound(const KoMachineDefinition& machine)
    : _layout(KoLFMillLayout::Of(machine)),
      _alwaysExpand(machine.alwaysExpandingWild),
      _freeSpinMinMain(ScatterMinimum(machine, kFreeSpinSymbol, false)),
      _freeSpinMinFree(ScatterMinimum(machine, kFreeSpinSymbol, true)),
      _bonusMinMain(ScatterMinimum(machine, kBonusSymbol, false)) {}

void FarmRound::Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  PlayPaidSpin(reels, random, control, round);
  // Both counts are taken before any free game spins the same reels again.
  const int bonus = reels.Scatters(kBonusSymbol);
  const int freeSpin = reels.Scatters(kFreeSpinSymbol);
  // Both scatters on one spin: the mill opens (its pop-up comes over the free-spin one).
  if (bonus >= _bonusMinMain) {
    const KoMillTallies won = KoPlayMill(_layout, KoMillRules::SettingsForScatter(bonus), random);
    ++round.featureStarts[kMill];
    round.featureLength[kMill] += won.turns;
    KoAddCoins(round.featureCoins[kMill], won.coins);
    // Wilds expand if the mill won it or the machine always does it.
    PlayFreeGames(reels, random, won.freeSpins, won.multiplier, won.expandWild || _alwaysExpand, round);
  } else if (freeSpin >= _freeSpinMinMain) {
    PlayFreeGames(reels, random, KoMillRules::SettingsForScatter(freeSpin).freeSpins, KoMillRules::kStartMultiplier,
                  _alwaysExpand, round);
  }
}

void FarmRound::PlayFreeGames(RoundReels& reels, platform::Random& random, int spins, int multiplier,
                              bool expandWild, RoundRecord& round) const {
  // A new grid for every free game keeps one game's wild setting out of the next.
  FreeGameGrid grid;
  grid.expandWild = expandWild;
  PlayFreeGame(
      reels, random, grid, spins, multiplier,
      [this](const RoundReels& shown, int&) {
        // Re-triggers use the free-game minimum, which the symbol's rule may set apart from the
        // paid spin's.
        const int scatters = shown.Scatters(kFreeSpinSymbol);
        return scatters >= _freeSpinMinFree ? KoMillRules::RetriggerSpins(scatters) : 0;
      },
      kFreeGames, round);
}

}  // namespace reelhall
