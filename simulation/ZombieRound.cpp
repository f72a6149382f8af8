/*
 * Plays one round with graves: a paid spin, then, when enough grave symbols land, a pick bonus
 * whose prizes become coins and free games. ZombieRound::Play decides whether the bonus opens,
 * PlayGraveBonus draws the prizes, and PayBonus books them and runs the free games, where a
 * callback can open the bonus again. What was won is added to the caller's RoundRecord.
 */
#include "simulation/ZombieRound.h"

#include <algorithm>

#include "simulation/FreeGamePlay.h"

namespace reelhall {

KoZLGraveTally PlayGraveBonus(const KoZLGraveTemplates& hands, int picks, platform::Random& random) {
  KoZLGraveTally tally;
  for (int pick = 0; pick < picks; ++pick) tally.Apply(hands.Draw(random));
  return tally;
}

ZombieRound::ZombieRound(const KoMachineDefinition& machine)
    : _field(KoZLGraveLayout::FromScreen(machine.screen.json(), machine.name)),
      _graveMinimum(machine.dictionary.RuleOf(kGraveSymbol).ScatterMinimum(false)),
      _graveMinimumFree(machine.dictionary.RuleOf(kGraveSymbol).ScatterMinimum(true)) {}

void ZombieRound::Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  PlayPaidSpin(reels, random, control, round);
  const int graves = reels.Scatters(kGraveSymbol);
  // Below the minimum the round ends with the paid spin alone and no prize is drawn.
  if (graves < _graveMinimum) return;
  const int picks = KoZLGraveLayout::PicksForScatter(graves);
  PayBonus(reels, random, PlayGraveBonus(_field.hands, picks, random), picks, round);
}

void ZombieRound::CountBonus(const KoZLGraveTally& won, int picks, RoundRecord& round) {
  ++round.featureStarts[kGraveBonus];
  round.featureLength[kGraveBonus] += picks;
  KoAddCoins(round.featureCoins[kGraveBonus], won.coins);
}

void ZombieRound::PayBonus(RoundReels& reels, platform::Random& random, const KoZLGraveTally& won, int picks,
                           RoundRecord& round) const {
  CountBonus(won, picks, round);
  FreeGameGrid grid;
  PlayFreeGame(
      reels, random, grid, won.freeSpins, won.freeGameMultiplier(),
      [&](const RoundReels& shown, int& multiplier) {
        const int graves = shown.Scatters(kGraveSymbol);
        // Returning 0 adds no spins and leaves the multiplier as it was.
        if (graves < _graveMinimumFree) return 0;
        const int more = KoZLGraveLayout::PicksForScatter(graves);
        const KoZLGraveTally again = PlayGraveBonus(_field.hands, more, random);
        CountBonus(again, more, round);
        // The higher multiplier is kept, they are not added: 3 running and 2 drawn stays 3.
        multiplier = std::max(multiplier, again.freeGameMultiplier());
        return again.freeSpins;
      },
      kFreeGames, round);
}

}  // namespace reelhall
