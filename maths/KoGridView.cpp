/*
 * Looks up the rule of each symbol type once per grid, so win evaluation reaches rules by array
 * index.
 */
#include "maths/KoGridView.h"

#include <algorithm>

namespace reelhall {

KoPlainGrid::KoPlainGrid(int columns, int rows, const KoSymbolDictionary& symbols)
    : _columns(std::clamp(columns, 1, kMaxColumns)), _rows(std::clamp(rows, 1, kMaxRows)),
      _symbolData(&symbols.data()) {
  // No entry may stay null: Rule() dereferences it unchecked.
  for (int type = 0; type < kSymbolTypeCount; ++type) _rules[type] = &symbols.RuleOf(static_cast<KoSymbolType>(type));
}

}  // namespace reelhall
