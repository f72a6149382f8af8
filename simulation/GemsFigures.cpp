#include "simulation/GemsFigures.h"

#include <algorithm>

#include "maths/bonus/KoPickBonusRules.h"
#include "simulation/GemsRound.h"
#include "simulation/ScatterOdds.h"

namespace reelhall {

GemsFigures GemsFigures::Compute(const KoMachineDefinition& machine) {
  GemsFigures figures;
  figures.expectedUnits = KoPickBonusRules::ExpectedUnits(KoPickBonusRules::StrikeBoxesOf(machine));
  const std::vector<double> odds = ScatterCountOdds(machine, GemsRound::kChestSymbol);
  const int minimum = machine.dictionary.RuleOf(GemsRound::kChestSymbol).ScatterMinimum(false);
  // Rows for the fewest chests, one more, and two more or more (each worth its own mean).
  const size_t first = static_cast<size_t>(std::max(minimum, 1));
  for (size_t count = first; count < odds.size(); ++count) {
    const int multiplier = KoPickBonusRules::PayMultiplierForScatter(static_cast<int>(count), GemsRound::kChestSymbol);
    // Prizes scale with the bet in whole unit bets, so the worth in total bets is the same at
    // every step of the ladder.
    const double bets = multiplier * figures.expectedUnits / machine.unitBet;
    if (count <= first + 2) {
      figures.triggers.push_back({static_cast<int>(count), odds[count], multiplier, bets});
      continue;
    }
    Trigger& last = figures.triggers.back();
    const double chance = last.chance + odds[count];
    if (chance > 0) last.bets = (last.chance * last.bets + odds[count] * bets) / chance;
    last.chance = chance;
  }
  return figures;
}

double GemsFigures::PickBonusRtp(double redrawFactor) const {
  double rtp = 0;
  for (const Trigger& t : triggers) rtp += t.chance * t.bets;
  return rtp * redrawFactor;
}

double GemsFigures::TriggerChance(double redrawFactor) const {
  double chance = 0;
  for (const Trigger& t : triggers) chance += t.chance;
  return chance * redrawFactor;
}

}  // namespace reelhall
