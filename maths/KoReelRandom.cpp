/*
 * Draws symbols for one reel from the weight entries enabled on its column. The constructor keeps
 * those entries and sums their weights; the weighted draw scales a random number to that sum and
 * walks the entries with it, while the uniform draws take no account of weights.
 */
#include "maths/KoReelRandom.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace reelhall {

KoReelRandom::KoReelRandom(std::span<const KoSymbolPercent> percents, const Ko2DBoolArray& enabled, int column) {
  // The entry's place in the list is also its row in the enabled table.
  for (size_t i = 0; i < percents.size(); ++i) {
    if (!enabled.Get(static_cast<int>(i), column)) continue;
    _symbols.push_back(percents[i]);
    _totalChance += percents[i].percent;
  }
}

KoSymbolType KoReelRandom::PickByWeight(float r) const {
  for (const KoSymbolPercent& entry : _symbols) {
    // With weights 2, 3 and 5, r = 4 goes to 2, then to -1, so the second entry is picked. A
    // SymbolNone entry reached at 0 or below passes the draw on to the next entry.
    r -= entry.percent;
    if (r <= 0 && entry.type != KoSymbolType::SymbolNone) return entry.type;
  }
  return KoSymbolType::SymbolNone;
}

KoSymbolType KoReelRandom::SmartRandomSymbol(platform::Random& random) const {
  return PickByWeight(random.Range(0.0f, _totalChance));
}

KoSymbolType KoReelRandom::RandomSymbol(platform::Random& random) const {
  if (_symbols.empty()) return KoSymbolType::SymbolNone;
  return _symbols[random.Range(0, static_cast<int>(_symbols.size()))].type;
}

KoSymbolType KoReelRandom::TrueRandom(platform::Random& random) {
  const auto all = AllSymbolTypes().subspan(1);  // without SymbolNone
  return all[random.Range(0, static_cast<int>(all.size()))];
}

void KoReelRandom::Test(int count, platform::Random& random) const {
  std::vector<std::pair<KoSymbolType, int>> draws;
  for (int i = 0; i < count; ++i) {
    const KoSymbolType type = SmartRandomSymbol(random);
    auto it = std::find_if(draws.begin(), draws.end(), [type](const auto& d) { return d.first == type; });
    if (it == draws.end())
      draws.emplace_back(type, 1);
    else
      ++it->second;
  }
  for (const auto& [type, n] : draws) platform::Log::Info(ToString(type) + ": " + std::to_string(n));
}

}  // namespace reelhall
