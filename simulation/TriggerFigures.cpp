/*
 * Works out what a scatter feature returns without playing rounds at random. TriggerFigures::For
 * finds the machine's rule kind in a table, which supplies the scatter, whether free spins are
 * involved and a function for a trigger's worth, and joins these with the scatter odds into rows.
 * The other methods sum over those rows, so they need the figures filled first, and apply the
 * re-draw factor once, to the finished sum.
 */
#include "simulation/TriggerFigures.h"

#include <algorithm>
#include <string_view>

#include "maths/bonus/KoCSBonusGameSettings.h"
#include "maths/bonus/KoPickBonusRules.h"
#include "maths/bonus/KoRuleKind.h"
#include "maths/bonus/KoZLGraveLayout.h"
#include "simulation/ClassicSevenRound.h"
#include "simulation/FullCycle.h"
#include "simulation/GemsRound.h"
#include "simulation/ScatterOdds.h"
#include "simulation/ZombieRound.h"

namespace reelhall {
namespace {

// Each kind's worth of a trigger of `symbols` scatters, from the rules its round model plays.
using WorthOf = TriggerWorth (*)(const KoMachineDefinition&, int symbols);

// Spins and multiplier both follow from the scatter count alone, so the expectation is their plain
// product: 10 spins at x3 count as 30.
TriggerWorth ClassicSevenWorth(const KoMachineDefinition&, int symbols) {
  const KoCSBonusGameSettings s = KoCSBonusGameSettings::ForScatter(symbols);
  return {.freeSpins = static_cast<double>(s.freeSpins),
          .spinsTimesMultiplier = static_cast<double>(s.freeSpins) * s.multiplier};
}

TriggerWorth GemsWorth(const KoMachineDefinition& machine, int symbols) {
  // Prizes scale with the bet in whole unit bets (the ladder's bets are multiples of it), so the
  // worth in total bets is the same at every step.
  const int multiplier = KoPickBonusRules::PayMultiplierForScatter(symbols, GemsRound::kChestSymbol);
  // Dividing by unitBet turns unit bets into total bets: 50 expected units at multiplier 2 with a
  // unitBet of 25 are 4 total bets.
  return {.bets = multiplier * KoPickBonusRules::ExpectedUnits(KoPickBonusRules::StrikeBoxesOf(machine)) /
                  machine.unitBet};
}

TriggerWorth ZombieWorth(const KoMachineDefinition& machine, int symbols) {
  const KoZLGraveLayout field = KoZLGraveLayout::FromScreen(machine.screen.json(), machine.name);
  const KoZLGraveWorth w = KoZLGraveWorth::Of(field.hands, KoZLGraveLayout::PicksForScatter(symbols));
  // The product's expectation is taken as its own figure, since multiplying two averages gives it
  // only when they are uncorrelated.
  return {.fixedCoins = w.coins, .freeSpins = w.freeSpins, .spinsTimesMultiplier = w.spinsTimesMultiplier};
}

struct KindEntry {
  std::string_view kind;
  KoSymbolType scatter;
  bool freeGames;
  WorthOf worth;
};

constexpr KindEntry kKinds[] = {
    {"classic_seven", ClassicSevenRound::kScatterSymbol, true, &ClassicSevenWorth},
    {"gems", GemsRound::kChestSymbol, false, &GemsWorth},
    {"zombie", ZombieRound::kGraveSymbol, true, &ZombieWorth},
};

}  // namespace

std::optional<TriggerFigures> TriggerFigures::For(const KoMachineDefinition& machine, int threads) {
  const std::string kind = KoRuleKindOf(machine);
  const auto entry = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindEntry& e) { return e.kind == kind; });
  if (entry == std::end(kKinds)) return std::nullopt;
  TriggerFigures figures;
  // For a kind without free games freeSpinRtp stays 0, and the full cycle is not run.
  if (entry->freeGames) figures.freeSpinRtp = FullCycle::Run(machine, true, threads).rtp;
  const std::vector<double> odds = ScatterCountOdds(machine, entry->scatter);
  // The floor of 1 keeps a count of zero symbols from becoming a trigger row.
  const size_t first = static_cast<size_t>(std::max(machine.dictionary.RuleOf(entry->scatter).ScatterMinimum(false), 1));
  for (size_t count = first; count < odds.size(); ++count) {
    const TriggerWorth w = entry->worth(machine, static_cast<int>(count));
    // With a minimum of 3, the counts 3, 4 and 5 get rows of their own, and 6 and above are folded
    // into the row of 5.
    if (count <= first + 2) {
      figures.rows.push_back({static_cast<int>(count), odds[count], w});
      continue;
    }
    // The last row: each part of the worth weighed by its count's chance.
    Row& last = figures.rows.back();
    const double chance = last.chance + odds[count];
    // Two zero chances would make the weighted mean divide by zero.
    if (chance <= 0) continue;
    // A worth of 10 at chance 0.03 mixed with 30 at 0.01 gives (0.3 + 0.3) / 0.04 = 15.
    const auto mix = [&](double a, double b) { return (last.chance * a + odds[count] * b) / chance; };
    last.worth = {mix(last.worth.fixedCoins, w.fixedCoins), mix(last.worth.bets, w.bets),
                  mix(last.worth.freeSpins, w.freeSpins), mix(last.worth.spinsTimesMultiplier, w.spinsTimesMultiplier)};
    // Raised only after the mixing, which reads last.chance as the weight of the old worth.
    last.chance = chance;
  }
  return figures;
}

double TriggerFigures::Bets(const Row& row, int64_t totalBet) const {
  // Fixed coins weigh less as the bet grows: 500 coins are 5 bets at 100 but half a bet at 1000.
  // Without a positive bet the term is dropped.
  const double fixed = totalBet > 0 ? row.worth.fixedCoins / static_cast<double>(totalBet) : 0;
  return fixed + row.worth.bets + row.worth.spinsTimesMultiplier * freeSpinRtp;
}

double TriggerFigures::FeatureRtp(int64_t totalBet, double redrawFactor) const {
  double rtp = 0;
  for (const Row& row : rows) rtp += row.chance * Bets(row, totalBet);
  return rtp * redrawFactor;
}

// The free-spin part of FeatureRtp alone; fixed coins are left out, so no bet is needed.
double TriggerFigures::FreeGamesRtp(double redrawFactor) const {
  double rtp = 0;
  for (const Row& row : rows) rtp += row.chance * row.worth.spinsTimesMultiplier * freeSpinRtp;
  return rtp * redrawFactor;
}

double TriggerFigures::TriggerChance(double redrawFactor) const {
  double chance = 0;
  for (const Row& row : rows) chance += row.chance;
  return chance * redrawFactor;
}

// Averaged over paid spins, not over triggers: a chance of 0.01 for 10 free spins adds 0.1.
double TriggerFigures::FreeSpinsPerRound(double redrawFactor) const {
  double spins = 0;
  for (const Row& row : rows) spins += row.chance * row.worth.freeSpins;
  return spins * redrawFactor;
}

}  // namespace reelhall
