#pragma once

#include <vector>

namespace reelhall {

// What the re-draw control makes of a machine at one target return.
struct RedrawStep {
  int step = 0;
  bool boosted = false;  // the target carries the +0.05 of boosted spins
  float targetRTP = 0;
  // From the machine file's baseRTP and stripsHitFreq, as the machine screen computes it.
  float probRejectZero = 0;
  // The long-run return this probability really gives on the exact strip figures:
  // rtp x (1 + (1 - hit frequency) x p), p taken within 0 .. 1.
  double effectiveRTP = 0;
  // The control only raises the return, by at most re-drawing every losing spin once.
  bool belowStrips = false;  // target under the strips' own return: nothing is re-drawn
  bool beyondReach = false;  // p above 1: even re-drawing every losing spin falls short
};

// The re-draw control at each of the 20 bet steps, plain and boosted.
class RedrawTable {
 public:
  static constexpr float kBoost = 0.05f;
  static std::vector<RedrawStep> Build(float baseRTP, float stripsHitFreq, double exactRTP, double exactHitFrequency);
  // The highest return the control can give: every losing spin re-drawn once.
  static double Reach(double exactRTP, double exactHitFrequency) { return exactRTP * (2 - exactHitFrequency); }
};

}  // namespace reelhall
