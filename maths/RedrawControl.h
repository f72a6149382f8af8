#pragma once

namespace reelhall {

// The re-draw control's probability for a target return: losing spins are drawn again with this
// probability so that baseRTP x (1 + (1 - stripsHitFreq) x p) = target. Single precision; the
// machine screen and the simulation share it. The loader keeps baseRTP and 1 - stripsHitFreq
// from zero. Below 0: nothing is re-drawn; above 1: every losing spin is.
inline float KoProbRejectZero(float targetRTP, float baseRTP, float stripsHitFreq) {
  return (targetRTP - baseRTP) / baseRTP / (1.0f - stripsHitFreq);
}

}  // namespace reelhall
