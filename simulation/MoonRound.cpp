/*
 * Plays the moon machine's round: a paid spin, then the moon bonus if enough moons show, with free
 * spins and drawn moon values supplied through callbacks.
 */
#include "simulation/MoonRound.h"

#include "maths/bonus/KoMoonValueTable.h"

namespace reelhall {

MoonRound::MoonRound(const KoMachineDefinition& machine)
    : _moonMinimum(machine.dictionary.RuleOf(kMoonSymbol).ScatterMinimum(false)) {}

void MoonRound::Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  PlayPaidSpin(reels, random, control, round);
  if (reels.Scatters(kMoonSymbol) < _moonMinimum) return;
  const MoonBonusPlayed played = PlayMoonBonus(
      reels, kMoonSymbol, [&](FreeGameGrid& grid) { reels.Free(random, grid); },
      [&] { return KoMoonValueTable::Draw(random); });
  ++round.featureStarts[kMoonBonus];
  round.featureLength[kMoonBonus] += played.spins;
  // The bonus's spins count as free spins too, besides being the feature's length.
  round.freeSpins += played.spins;
  KoAddCoins(round.featureCoins[kMoonBonus], played.total());
}

}  // namespace reelhall
