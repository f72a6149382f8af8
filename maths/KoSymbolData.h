#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "maths/KoRule.h"
#include "maths/KoSymbolType.h"

namespace reelhall {

// A sprite frame animation: frames are sprite paths under content/.
struct KoAnimationData {
  std::vector<std::string> frames;
  float duration = 0;  // seconds
  float delay = 0;
};

// Everything a machine says about one symbol type.
struct KoSymbolData {
  KoSymbolType type = KoSymbolType::SymbolNone;
  std::string particle;  // win effect template name; empty for none
  KoAnimationData animationData;
  std::string sprite;  // still picture, content-relative path; may be empty while art is missing
  // false: the picture keeps its aspect and native size; true: stretched to exactly one cell.
  bool forcedTileHeight = false;
  KoRule rule;
};

// A relative weight for random symbols (the weights need not sum to 100).
struct KoSymbolPercent {
  float percent = 0;
  KoSymbolType type = KoSymbolType::SymbolNone;

  // "12.5, Symbol_3"
  std::string ToString() const;
};

// Lookup from symbol type to its data record. The records belong to the shared list the
// dictionary was built from, which it keeps alive.
class KoSymbolDictionary {
 public:
  KoSymbolDictionary() = default;

  const KoSymbolData* Find(KoSymbolType type) const {
    const auto index = static_cast<unsigned>(type);
    return index < _byType.size() ? _byType[index] : nullptr;
  }
  bool Contains(KoSymbolType type) const { return Find(type) != nullptr; }
  // The rule of `type`; the empty rule (pays nothing) when the type has no record.
  const KoRule& RuleOf(KoSymbolType type) const {
    const KoSymbolData* data = Find(type);
    return data ? data->rule : KoRule::Empty();
  }
  const std::vector<KoSymbolData>& data() const;

 private:
  friend std::optional<KoSymbolDictionary> CreateDictionaryData(std::shared_ptr<const std::vector<KoSymbolData>>);
  std::shared_ptr<const std::vector<KoSymbolData>> _data;
  std::array<const KoSymbolData*, kSymbolTypeCount> _byType{};
};

// Builds the lookup of a symbol data list. A list naming one type twice, or a type outside the
// enumeration, is a content error: it is logged and no dictionary is made.
std::optional<KoSymbolDictionary> CreateDictionaryData(std::shared_ptr<const std::vector<KoSymbolData>> data);

}  // namespace reelhall
