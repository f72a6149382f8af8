/*
 * Draws moon values by weight, by walking the table's running sum.
 */
#include "maths/bonus/KoMoonValueTable.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace reelhall {

int KoMoonValueTable::AmountForDraw(int a) {
  a = std::clamp(a, 0, kAllWeights - 1);
  int runningWeight = 0;
  // With weights 500 and 520 first, draws 0 to 499 give 25 and 500 to 1019 give 50.
  for (const KoMoonAmount& row : kMoonAmounts) {
    runningWeight += row.weight;
    if (a < runningWeight) return row.amount;
  }
  return kMoonAmounts.back().amount;
}

int KoMoonValueTable::Draw(platform::Random& random) { return AmountForDraw(random.Range(0, kAllWeights)); }

// Weights each amount by its share of kAllWeights.
double KoMoonValueTable::MeanAmount() {
  double sum = 0;
  for (const KoMoonAmount& row : kMoonAmounts) sum += static_cast<double>(row.amount) * row.weight;
  return sum / kAllWeights;
}

}  // namespace reelhall
