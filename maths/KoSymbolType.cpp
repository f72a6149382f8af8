/*
 * Translates symbol types to and from their names and numbers and tells range markers from real
 * symbols. One table of name and value pairs serves the lookups in both directions, and the list
 * of all types is derived from it at compile time.
 */
#include "maths/KoSymbolType.h"

#include <array>

namespace reelhall {
namespace {

struct NamedType {
  KoSymbolType type;
  std::string_view name;
};

// The name is made from the enumerator itself, so the two cannot differ.
#define REELHALL_NAMED(x) NamedType{KoSymbolType::x, #x}
// A new member of the enumeration needs an entry here, in ascending value order: AllSymbolTypes
// hands out this order, and TrueRandom drops the first entry as SymbolNone. COUNT is left out and
// handled by the name functions.
constexpr std::array kNamedTypes = {
    REELHALL_NAMED(SymbolNone),       REELHALL_NAMED(Symbol_1),           REELHALL_NAMED(Symbol_2),
    REELHALL_NAMED(Symbol_3),         REELHALL_NAMED(Symbol_4),           REELHALL_NAMED(Symbol_5),
    REELHALL_NAMED(Symbol_6),         REELHALL_NAMED(Symbol_7),           REELHALL_NAMED(Symbol_8),
    REELHALL_NAMED(Symbol_9),         REELHALL_NAMED(Symbol_10),          REELHALL_NAMED(Symbol_11),
    REELHALL_NAMED(Symbol_12),        REELHALL_NAMED(Symbol_13),          REELHALL_NAMED(Symbol_14),
    REELHALL_NAMED(Symbol_15),        REELHALL_NAMED(Symbol_16),          REELHALL_NAMED(WILD_START_ID),
    REELHALL_NAMED(SymbolWild_1),     REELHALL_NAMED(SymbolWild_2),       REELHALL_NAMED(SymbolWild_3),
    REELHALL_NAMED(SymbolWild_4),     REELHALL_NAMED(WILD_END_ID),        REELHALL_NAMED(SCATTER_START_ID),
    REELHALL_NAMED(SymbolScatter_1),  REELHALL_NAMED(SymbolScatter_2),    REELHALL_NAMED(SymbolScatter_3),
    REELHALL_NAMED(SymbolScatter_4),  REELHALL_NAMED(FREESPIN_START_ID),  REELHALL_NAMED(SymbolFreeSpin_S_1),
    REELHALL_NAMED(FREESPIN_END_ID),  REELHALL_NAMED(BONUS_START_ID),     REELHALL_NAMED(SymbolBonus_1),
    REELHALL_NAMED(BONUS_END_ID),     REELHALL_NAMED(SCATTER_END_ID),
};
#undef REELHALL_NAMED

constexpr std::array<KoSymbolType, kNamedTypes.size()> kAllTypes = [] {
  std::array<KoSymbolType, kNamedTypes.size()> all{};
  for (size_t i = 0; i < kNamedTypes.size(); ++i) all[i] = kNamedTypes[i].type;
  return all;
}();

// The values have gaps, so they are compared and not used as an index: WILD_START_ID has value 19
// but is entry 17. The result points into the static table; null means an unassigned value.
const NamedType* findByValue(int value) {
  for (const auto& named : kNamedTypes)
    if (static_cast<int>(named.type) == value) return &named;
  return nullptr;
}

}  // namespace

std::string ToString(KoSymbolType type) {
  if (type == KoSymbolType::COUNT) return "COUNT";
  if (const NamedType* named = findByValue(static_cast<int>(type))) return std::string(named->name);
  return std::to_string(static_cast<int>(type));
}

std::optional<KoSymbolType> KoSymbolTypeFromName(std::string_view name) {
  for (const auto& named : kNamedTypes)
    if (named.name == name) return named.type;
  if (name == "COUNT") return KoSymbolType::COUNT;
  return std::nullopt;
}

// COUNT is not in the table, so 53 gives none here, although the name "COUNT" is accepted above.
std::optional<KoSymbolType> KoSymbolTypeFromValue(int value) {
  if (const NamedType* named = findByValue(value)) return named->type;
  return std::nullopt;
}

// The markers lie inside the ranges SymbolCheck tests, so they have to be listed one by one.
bool IsRangeMarker(KoSymbolType type) {
  switch (type) {
    case KoSymbolType::WILD_START_ID:
    case KoSymbolType::WILD_END_ID:
    case KoSymbolType::SCATTER_START_ID:
    case KoSymbolType::FREESPIN_START_ID:
    case KoSymbolType::FREESPIN_END_ID:
    case KoSymbolType::BONUS_START_ID:
    case KoSymbolType::BONUS_END_ID:
    case KoSymbolType::SCATTER_END_ID:
    case KoSymbolType::COUNT:
      return true;
    default:
      return false;
  }
}

std::span<const KoSymbolType> AllSymbolTypes() { return kAllTypes; }

}  // namespace reelhall
