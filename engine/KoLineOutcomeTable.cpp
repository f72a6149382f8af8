/*
 * Precomputes what the pay-line rules give for each combination of symbol types on a line of one
 * length. Build counts through the combinations with a scratch grid kept in step, runs the rules
 * on each and stores an index into a list of distinct outcomes. It returns no table when a limit
 * is passed or an outcome cannot be recorded.
 */
#include "engine/KoLineOutcomeTable.h"

#include <limits>
#include <map>

#include "engine/KoOutcomeRecorder.h"

namespace reelhall {

std::optional<KoLineOutcomeTable> KoLineOutcomeTable::Build(const KoSymbolDictionary& symbols,
                                                            const KoSymbolAlphabet& alphabet, int length,
                                                            bool freeGame) {
  constexpr int kCells = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;
  const uint32_t radix = static_cast<uint32_t>(alphabet.size());
  if (length < 1 || length > kCells) return std::nullopt;
  // The limit is checked after each factor, so the product cannot overflow: 12 types give 248,832
  // entries for 5 cells, while 7 cells pass the limit.
  uint64_t entries = 1;
  for (int i = 0; i < length; ++i)
    if ((entries *= radix) > kMaxEntries) return std::nullopt;

  // The line runs through distinct cells of a scratch grid; only their types matter.
  KoPlainGrid grid(KoPlainGrid::kMaxColumns, KoPlainGrid::kMaxRows, symbols);
  KoLine line;
  for (int i = 0; i < length; ++i) line.line.push_back(KoPlainGrid::CellOf(static_cast<KoPlainGrid::Symbol>(i)));

  KoLineOutcomeTable table;
  table._length = length;
  table._entries.resize(entries);
  table._outcomes.push_back({});
  std::map<KoRecordOutcome, uint16_t> known{{KoRecordOutcome{}, 0}};
  std::vector<uint32_t> digits(length, 0);
  for (const KoCell cell : line.line) grid.Set(cell, alphabet.TypeAt(0));
  KoOutcomeRecorder recorder;
  for (uint32_t code = 0; code < entries; ++code) {
    const auto outcome = recorder.Record(
        [&](KoOutcomeRecorder::Finder& finder, KoOutcomeRecorder& sink) { finder.CheckLine(line, grid, freeGame, sink); });
    if (!outcome) return std::nullopt;
    auto found = known.find(*outcome);
    if (found == known.end()) {
      if (table._outcomes.size() > std::numeric_limits<uint16_t>::max()) return std::nullopt;
      found = known.emplace(*outcome, static_cast<uint16_t>(table._outcomes.size())).first;
      table._outcomes.push_back(*outcome);
    }
    table._entries[code] = found->second;
    // Next combination: count up in the alphabet's radix, first cell fastest.
    for (int i = 0; i < length; ++i) {
      // With 3 types and 2 cells the digits run 0,0 then 1,0 then 2,0 then 0,1 for codes 0 to 3.
      // Only cells whose digit changed are set again.
      const bool carry = ++digits[i] == radix;
      if (carry) digits[i] = 0;
      grid.Set(line.line[i], alphabet.TypeAt(static_cast<int>(digits[i])));
      if (!carry) break;
    }
  }
  // 256 outcomes have indices 0 to 255, which just fit a byte.
  if (table._outcomes.size() <= 256) {
    table._narrow.assign(table._entries.begin(), table._entries.end());
    table._entries = {};
  }
  return table;
}

}  // namespace reelhall
