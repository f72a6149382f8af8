#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "maths/MachineLoader.h"

namespace reelhall {

// What a feature a scatter of n symbols starts gives on average, exactly, from its own rules.
struct TriggerWorth {
  double fixedCoins = 0;            // coins whatever the bet
  double bets = 0;                  // in total bets, scaled with the bet
  double freeSpins = 0;             // free spins played
  double spinsTimesMultiplier = 0;  // E[free spins x multiplier]
};

// The features of a machine whose one scatter starts them (the gems, classic-seven and zombie
// machines), worked out exactly: triggers from the strips' exact scatter counts, each trigger's
// worth from its bonus's expectation and the free-game strips' full cycle.
struct TriggerFigures {
  struct Row {
    int symbols = 0;    // this many (the last row: this many or more)
    double chance = 0;  // per base spin, before re-draws
    TriggerWorth worth;
  };
  std::vector<Row> rows;   // the fewest symbols, one more, two more or more
  double freeSpinRtp = 0;  // the free-game strips' return per free spin at x1, in total bets

  // A row's worth in total bets at `totalBet` coins.
  double Bets(const Row& row, int64_t totalBet) const;
  // Per paid spin, given the re-draw factor (1 + (1 - hit frequency) p): a trigger shows a record
  // and is never drawn again, so a re-drawn losing spin is a second chance at one.
  double FeatureRtp(int64_t totalBet, double redrawFactor) const;
  double FreeGamesRtp(double redrawFactor) const;
  double TriggerChance(double redrawFactor) const;
  double FreeSpinsPerRound(double redrawFactor) const;

  // The machine's figures by its rule kind; none for a kind without them.
  static std::optional<TriggerFigures> For(const KoMachineDefinition& machine, int threads);
};

}  // namespace reelhall
