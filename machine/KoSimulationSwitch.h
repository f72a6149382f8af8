#pragma once

#include <cstdint>

#include "platform/base/CurrentInstance.h"

namespace reelhall {

class KoReels;

// What the machine controller asks of the simulation statistics next to it: whether spins are
// simulated (no motion, no panels, no sound), where simulated wins are added up, and the run
// loop a simulated spin hands over to. The statistics component implements it and becomes
// `instance()` when created; the controller only reads it.
class KoSimulationSwitch : public platform::CurrentInstance<KoSimulationSwitch> {
 public:
  virtual ~KoSimulationSwitch() = default;

  virtual bool simulate() const = 0;
  virtual void AddCreditsWon(int64_t amount) = 0;
  // The run of simulated spins, started by one press of the spin button.
  virtual void Simulation(KoReels& reels) = 0;
};

// The on-screen spin counters, when a machine screen shows them. The overlay implements it and
// becomes `instance()` when created; a test counts into its own through a ScopedInstance.
class KoSpinCounters : public platform::CurrentInstance<KoSpinCounters> {
 public:
  int numSpins = 0;
  int numHits = 0;
  int numBoostsLeft = 0;
  int numZerosRejected = 0;
};

}  // namespace reelhall
