#pragma once

#include <span>
#include <vector>

#include "maths/Ko2DBoolArray.h"
#include "maths/KoSymbolData.h"
#include "platform/base/Random.h"

namespace reelhall {

// The random symbol source of one reel: the weight entries enabled on its column. It shows the
// symbols a reel holds before its first spin.
class KoReelRandom {
 public:
  KoReelRandom() = default;
  KoReelRandom(std::span<const KoSymbolPercent> percents, const Ko2DBoolArray& enabled, int column);

  // Weighted choice; SymbolNone when no entry is enabled or float error leaves the walk short.
  KoSymbolType SmartRandomSymbol(platform::Random& random = platform::Random::Global()) const;
  // Uniform among the enabled entries, weights ignored; SymbolNone when there are none.
  KoSymbolType RandomSymbol(platform::Random& random = platform::Random::Global()) const;
  // Uniform among every member of KoSymbolType but SymbolNone, range markers included.
  static KoSymbolType TrueRandom(platform::Random& random = platform::Random::Global());
  // Draws `count` weighted symbols and logs "Name: draws" per drawn type, in order of first draw.
  void Test(int count, platform::Random& random = platform::Random::Global()) const;

  const std::vector<KoSymbolPercent>& symbols() const { return _symbols; }
  float totalChance() const { return _totalChance; }

  // The weighted walk for a given r in [0, totalChance]: the first entry that brings r to 0 or
  // below ends it, except a SymbolNone entry.
  KoSymbolType PickByWeight(float r) const;

 private:
  std::vector<KoSymbolPercent> _symbols;
  float _totalChance = 0;
};

}  // namespace reelhall
