/*
 * Runs the pay-line rules on each combination of types for one line length and packs the results
 * into a compact two-part table. Build numbers the distinct outcomes and writes one number per
 * combination into a flat array. Split then folds that array into shared rows and sets the weights
 * that turn a line's digits into a lookup code. Both rely on the same counting order, first cell
 * fastest, so it can only change in both together.
 */
#include "maths/fast/KoLineOutcomeTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "maths/fast/KoOutcomeRecorder.h"

namespace reelhall {

std::optional<KoLineOutcomeTable> KoLineOutcomeTable::Build(const KoSymbolDictionary& symbols,
                                                            const KoSymbolAlphabet& alphabet, int length,
                                                            bool freeGame, int prefixLength) {
  constexpr int kCells = KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows;
  const uint32_t radix = static_cast<uint32_t>(alphabet.size());
  if (length < 1 || length > kCells) return std::nullopt;
  uint64_t entries = 1;
  // Checking after each factor stops the product long before 64 bits could overflow: 9 types on 6
  // cells give 531,441 entries and pass, 7 cells give 4,782,969 and are refused.
  for (int i = 0; i < length; ++i)
    if ((entries *= radix) > kMaxEntries) return std::nullopt;

  // The line runs through distinct cells of a scratch grid; only their types matter.
  KoPlainGrid grid(KoPlainGrid::kMaxColumns, KoPlainGrid::kMaxRows, symbols);
  KoLine line;
  for (int i = 0; i < length; ++i) line.line.push_back(KoPlainGrid::CellOf(static_cast<KoPlainGrid::Symbol>(i)));

  KoLineOutcomeTable table;
  table._length = length;
  std::vector<uint16_t> whole(entries);
  table._outcomes.push_back({});
  // The empty outcome takes number 0 before any combination runs, because Split reads a nonzero
  // entry as a possible hit.
  std::map<KoRecordOutcome, uint16_t> known{{KoRecordOutcome{}, 0}};
  std::vector<uint32_t> digits(length, 0);
  // The grid must start out matching code 0, since the loop below rewrites only the cells whose
  // digit changes.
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
    whole[code] = found->second;
    // Next combination: count up in the alphabet's radix, first cell fastest.
    for (int i = 0; i < length; ++i) {
      // With 9 types, digits 8,0 become 0,1: the first cell wraps to 0 and carries, the second
      // steps and ends the loop.
      const bool carry = ++digits[i] == radix;
      if (carry) digits[i] = 0;
      grid.Set(line.line[i], alphabet.TypeAt(static_cast<int>(digits[i])));
      if (!carry) break;
    }
  }
  if (!table.Split(whole, radix, prefixLength)) return std::nullopt;
  if (table._outcomes.size() <= 256) {
    table._narrow.assign(table._entries.begin(), table._entries.end());
    table._entries = {};
  }
  return table;
}

// Codes that agree in their first m cells and share the outcome of every ending form one row;
// the split keeps each distinct row once. Tries every m whose two parts fit 16 bits (or only
// `prefixLength`) and keeps the smallest.
bool KoLineOutcomeTable::Split(const std::vector<uint16_t>& whole, uint32_t radix, int prefixLength) {
  constexpr uint32_t kPartLimit = uint32_t{1} << kSuffixShift;
  size_t bestBytes = SIZE_MAX;
  uint32_t prefixes = 1;
  for (int m = 1; m <= _length; ++m) {
    prefixes *= radix;
    const uint32_t suffixes = static_cast<uint32_t>(whole.size() / prefixes);
    if (prefixes > kPartLimit || suffixes > kPartLimit || (prefixLength != 0 && m != prefixLength)) continue;
    std::map<std::vector<uint16_t>, uint32_t> distinct;
    std::vector<uint32_t> rows(prefixes);
    std::vector<uint16_t> row(suffixes);
    for (uint32_t prefix = 0; prefix < prefixes; ++prefix) {
      for (uint32_t suffix = 0; suffix < suffixes; ++suffix) row[suffix] = whole[prefix + prefixes * suffix];
      const auto found = distinct.emplace(row, static_cast<uint32_t>(distinct.size())).first;
      // Holds the row's start rather than its number, so a lookup only adds the suffix: distinct
      // row 2 of 81 suffixes starts at 162.
      rows[prefix] = found->second * suffixes;
    }
    const size_t bytes = rows.size() * sizeof(uint32_t) + distinct.size() * suffixes;
    if (bytes >= bestBytes) continue;
    bestBytes = bytes;
    _prefixLength = m;
    _rows = std::move(rows);
    _entries.assign(distinct.size() * suffixes, 0);
    // The map iterates in order of row contents, so each row is copied to the place its index
    // gives, where _rows expects it.
    for (const auto& [entries, index] : distinct) std::copy(entries.begin(), entries.end(), _entries.begin() + index * suffixes);
    _prefixCanHit.assign(prefixes, 0);
    for (uint32_t prefix = 0; prefix < prefixes; ++prefix)
      _prefixCanHit[prefix] = std::any_of(_entries.begin() + _rows[prefix], _entries.begin() + _rows[prefix] + suffixes,
                                          [](uint16_t entry) { return entry != 0; });
    _weights.assign(_length, 0);
    uint32_t weight = 1;
    for (int position = 0; position < _length; ++position) {
      // With 9 types and m = 3 the weights are 1, 9, 81, 65536, 589824. The first cells add up to
      // 728 at most, so they cannot spill into the upper half.
      if (position == m) weight = uint32_t{1} << kSuffixShift;
      _weights[position] = weight;
      weight *= radix;
    }
  }
  return bestBytes != SIZE_MAX;
}

}  // namespace reelhall
