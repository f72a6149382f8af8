#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace reelhall {

// Symbol identifiers. The values are grouped in ranges that make a symbol a wild or a scatter;
// the range markers are members too but are never placed on a reel. The free-spin and bonus
// sub-ranges sit inside the scatter range, so those symbols are scatters for every rule.
enum class KoSymbolType : int32_t {
  SymbolNone = 0,
  Symbol_1 = 1,
  Symbol_2,
  Symbol_3,
  Symbol_4,
  Symbol_5,
  Symbol_6,
  Symbol_7,
  Symbol_8,
  Symbol_9,
  Symbol_10,
  Symbol_11,
  Symbol_12,
  Symbol_13,
  Symbol_14,
  Symbol_15,
  Symbol_16,
  WILD_START_ID = 19,
  SymbolWild_1 = 20,
  SymbolWild_2,
  SymbolWild_3,
  SymbolWild_4,
  WILD_END_ID = 24,
  SCATTER_START_ID = 29,
  SymbolScatter_1 = 30,
  SymbolScatter_2,
  SymbolScatter_3,
  SymbolScatter_4,
  FREESPIN_START_ID = 39,
  SymbolFreeSpin_S_1 = 40,
  FREESPIN_END_ID = 41,
  BONUS_START_ID = 49,
  SymbolBonus_1 = 50,
  BONUS_END_ID = 51,
  SCATTER_END_ID = 52,
  COUNT = 53,
};

// One past the largest identifier: tables indexed by type have this many entries.
inline constexpr int kSymbolTypeCount = static_cast<int>(KoSymbolType::COUNT);

// The range tests. Both bounds are inclusive and the markers themselves test true.
class SymbolCheck {
 public:
  static constexpr bool IsWild(int type) {
    return type >= static_cast<int>(KoSymbolType::WILD_START_ID) && type <= static_cast<int>(KoSymbolType::WILD_END_ID);
  }
  static constexpr bool IsWild(KoSymbolType type) { return IsWild(static_cast<int>(type)); }
  static constexpr bool IsScatter(int type) {
    return type >= static_cast<int>(KoSymbolType::SCATTER_START_ID) &&
           type <= static_cast<int>(KoSymbolType::SCATTER_END_ID);
  }
  static constexpr bool IsScatter(KoSymbolType type) { return IsScatter(static_cast<int>(type)); }
};

// Names for content files, logs and the statistics export.
// The member's name ("Symbol_3", "WILD_START_ID"); the plain number for unassigned values.
std::string ToString(KoSymbolType type);
// The member named `name`, exactly as spelled in the enumeration; none for anything else.
std::optional<KoSymbolType> KoSymbolTypeFromName(std::string_view name);
// The member whose value is `value`; none for unassigned values (17, 18, 25...) and out of range.
std::optional<KoSymbolType> KoSymbolTypeFromValue(int value);
// True for the range markers and COUNT, which never stand on a reel.
bool IsRangeMarker(KoSymbolType type);
// Every named member in ascending value order, SymbolNone first (COUNT excluded).
std::span<const KoSymbolType> AllSymbolTypes();

}  // namespace reelhall
