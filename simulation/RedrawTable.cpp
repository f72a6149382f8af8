/*
 * Tabulates what the re-draw control does for one machine at each bet step, the plain rows first
 * and the boosted ones after them. The probability comes from the machine file's float figures,
 * the resulting return from the exact ones.
 */
#include "simulation/RedrawTable.h"

#include <algorithm>

#include "maths/RedrawControl.h"
#include "maths/KoBetLadder.h"

namespace reelhall {

std::vector<RedrawStep> RedrawTable::Build(float baseRTP, float stripsHitFreq, double exactRTP,
                                           double exactHitFrequency) {
  std::vector<RedrawStep> steps;
  for (const bool boosted : {false, true}) {
    for (int step = 0; step < KoBetLadder::kSteps; ++step) {
      RedrawStep row;
      row.step = step;
      row.boosted = boosted;
      row.targetRTP = KoBetLadder::kEntryLevelsRTP[static_cast<size_t>(step)] + (boosted ? kBoost : 0.0f);
      row.probRejectZero = KoProbRejectZero(row.targetRTP, baseRTP, stripsHitFreq);
      // A draw v in [0, 1] re-draws when v <= p; NaN (a broken machine file) never does.
      const double p = row.probRejectZero >= 0 ? std::min(1.0, static_cast<double>(row.probRejectZero)) : 0.0;
      // With exactRTP 0.9, a hit frequency of 0.25 and p 0.4 this gives 0.9 x (1 + 0.75 x 0.4) =
      // 1.17.
      row.effectiveRTP = exactRTP * (1 + (1 - exactHitFrequency) * p);
      row.belowStrips = row.probRejectZero < 0;
      row.beyondReach = row.probRejectZero > 1;
      steps.push_back(row);
    }
  }
  return steps;
}

}  // namespace reelhall
