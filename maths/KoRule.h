#pragma once

#include <algorithm>
#include <vector>

#include "maths/KoSymbolType.h"

namespace reelhall {

// The pay rule of one symbol type: its payouts by match count and how it behaves on lines,
// as a scatter and as a wild. Shared, read-only content of a machine.
struct KoRule {
  // Further line types this symbol counts as on a pay line (empty lists nothing).
  std::vector<KoSymbolType> otherMatchingTypes;
  // Payout multiples of the line bet: entry k pays for k + 1 matching symbols.
  std::vector<float> reward;
  // Carried in the pay data; no evaluation step reads it.
  bool substitutesForWild = true;
  int scatterMinMain = 3;
  int scatterMinFreespin = 3;
  // Each such wild counted on a pay line multiplies that line's win by this factor.
  int wildMultiplierAmount = 1;
  bool sticksInFreeSpin = false;

  // Payout multiple for `matchCount` symbols of `type`. The rule does not check that `type` is
  // its own: callers pass the type of the win, which decides whether scatter minima apply.
  float Win(int matchCount, KoSymbolType type, bool freespin) const {
    if (matchCount < 1 || reward.empty()) return 0;
    if (SymbolCheck::IsScatter(type) && matchCount < ScatterMinimum(freespin)) return 0;
    const size_t index = std::min(static_cast<size_t>(matchCount), reward.size()) - 1;
    return reward[index];
  }

  int ScatterMinimum(bool freespin) const { return freespin ? scatterMinFreespin : scatterMinMain; }

  // A symbol of `ownType` with this rule continues a line of `type`.
  bool Pairs(KoSymbolType ownType, KoSymbolType type) const { return type == ownType || ListsMatchingType(type); }

  bool ListsMatchingType(KoSymbolType type) const {
    return std::find(otherMatchingTypes.begin(), otherMatchingTypes.end(), type) != otherMatchingTypes.end();
  }

  // The rule of a type nobody described: it pays nothing.
  static const KoRule& Empty() {
    static const KoRule empty;
    return empty;
  }
};

}  // namespace reelhall
