#pragma once

#include <vector>

#include "maths/MachineLoader.h"

namespace reelhall {

// The gems machine's pick bonus worked out exactly: its triggers from the strips' exact chest
// counts and its worth from the bonus's own expectation (a player who picks at random).
struct GemsFigures {
  struct Trigger {
    int chests = 0;      // this many chests (the last row: this many or more)
    double chance = 0;   // per base spin, before re-draws
    int multiplier = 0;  // of the bonus's prizes
    double bets = 0;     // the bonus's worth in total bets
  };
  std::vector<Trigger> triggers;
  double expectedUnits = 0;  // of one bonus at x1, in prize-table units

  // The pick bonus per paid spin, given the re-draw factor (1 + (1 - hit frequency) p): a
  // trigger is never drawn again, so a re-drawn losing spin is a second chance at one.
  double PickBonusRtp(double redrawFactor) const;
  double TriggerChance(double redrawFactor) const;

  static GemsFigures Compute(const KoMachineDefinition& machine);
};

}  // namespace reelhall
