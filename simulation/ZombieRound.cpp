#include "simulation/ZombieRound.h"

#include "simulation/FreeGamePlay.h"

namespace reelhall {

KoZLGraveTally PlayGraveBonus(const KoZLGraveTemplates& hands, int picks, platform::Random& random) {
  KoZLGraveTally tally;
  for (int pick = 0; pick < picks; ++pick) tally.Apply(hands.Draw(random));
  return tally;
}

ZombieRound::ZombieRound(const KoMachineDefinition& machine)
    : _field(KoZLGraveLayout::FromScreen(machine.screen.json(), machine.name)),
      _graveMinimum(machine.dictionary.RuleOf(kGraveSymbol).ScatterMinimum(false)) {}

void ZombieRound::Play(RoundReels& reels, platform::Random& random, float probRejectZero, RoundRecord& round) {
  const RoundReels::Spin base = reels.Base(random, probRejectZero);
  round.baseCoins = base.coins;
  round.baseHit = base.hit;
  const int graves = reels.Scatters(kGraveSymbol);
  if (graves < _graveMinimum) return;
  const int picks = KoZLGraveLayout::PicksForScatter(graves);
  PayBonus(reels, random, PlayGraveBonus(_field.hands, picks, random), picks, round);
}

void ZombieRound::PayBonus(RoundReels& reels, platform::Random& random, const KoZLGraveTally& won, int picks,
                           RoundRecord& round) {
  ++round.featureStarts[kGraveBonus];
  round.featureLength[kGraveBonus] += picks;
  KoAddCoins(round.featureCoins[kGraveBonus], won.coins);
  // The free-game strips carry no graves, so a free game is never re-triggered.
  FreeGameGrid grid;
  PlayFreeGame(
      reels, random, grid, won.freeSpins, won.freeGameMultiplier(), [](const RoundReels&) { return 0; }, kFreeGames,
      round);
}

}  // namespace reelhall
