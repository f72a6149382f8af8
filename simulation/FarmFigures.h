#pragma once

#include <array>
#include <functional>

#include "maths/MachineLoader.h"
#include "simulation/FullCycle.h"

namespace reelhall {

// The farm machine's features worked out exactly: scatter triggers from the strips' exact
// scatter counts, free games per trigger with their re-triggers, the mill's worth from its prize
// table, and the whole game at a bet step from them.
struct FarmFigures {
  // Per base spin (no re-draw): the mill (bonus scatter), and the free games of a free-spin
  // scatter without a bonus scatter beside it; by scatter count 3, 4, 5 or more.
  std::array<double, 3> millTrigger{};
  std::array<double, 3> freeSpinTrigger{};
  // The free games' strips, per free spin in total bets: plain and with expanding wilds.
  double freeSpinRtp = 0;
  double freeSpinRtpExpanded = 0;
  // Free spins one free spin adds on average (re-triggers), plain and with expanding wilds;
  // a free game of n spins plays n / (1 - added) on average.
  double retriggerAdded = 0;
  double retriggerAddedExpanded = 0;
  // What the mill of 3, 4, 5 bonus symbols gives on average: coins, free spins x multiplier with
  // and without expanding wilds, and the chance of expanding wilds.
  struct Mill {
    double coins = 0;
    double spinsTimesMultiplier = 0;          // without expanding wilds
    double spinsTimesMultiplierExpanded = 0;  // with them
    double expandWild = 0;
    double turns = 0;
  };
  std::array<Mill, 3> mill{};

  double FreeGamesPerTrigger(int spins, bool expanded) const;
  // In total bets per trigger at a bet of `totalBet` coins.
  double MillValue(int index, int64_t totalBet) const;
  double FreeSpinTriggerValue(int index) const;
  // The free games a mill of index + 3 symbols gives, in total bets per trigger.
  double MillFreeGames(int index) const;
  // Features per paid spin at `totalBet`, given the re-draw factor (1 + (1 - hit frequency) p).
  double FeatureRtp(int64_t totalBet, double redrawFactor) const;
  double MillRtp(int64_t totalBet, double redrawFactor) const;
  double FreeGamesRtp(double redrawFactor) const;  // of both triggers' free games

  static FarmFigures Compute(const KoMachineDefinition& machine, int threads,
                             const std::function<void(double done, double cycle)>& progress = {});
};

}  // namespace reelhall
