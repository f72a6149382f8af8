#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "maths/fast/KoRecordOutcome.h"
#include "maths/KoSymbolAlphabet.h"
#include "maths/KoSymbolData.h"

namespace reelhall {

// The outcome of a pay line of one length for every combination of a machine's types, filled by
// running the pay-line rules over every combination, so a line costs two small lookups.
//
// A combination's code has the line's alphabet indices as digits, the first cell the lowest.
// Whole, the table would be k^length entries (59,049 for 9 types on 5 cells: more than the
// fastest cache, and evaluation would wait on it). But most first cells already settle what the
// rest can do, so it is kept in two parts: the first prefixLength() cells pick one of a few
// distinct rows, the other cells an entry in that row. A line's code carries both parts in one
// sum: the first cells' digits in the low 16 bits, the others' above kSuffixShift.
// Only lines through distinct cells read like that (a cell passed twice counts once).
class KoLineOutcomeTable {
 public:
  // Larger tables would take too long to fill, and no longer fit the caches a simulation runs in.
  static constexpr uint32_t kMaxEntries = uint32_t{1} << 22;
  static constexpr int kSuffixShift = 16;

  // None when the table would exceed kMaxEntries or the rules gave an outcome no entry can
  // hold; such lines stay with the rules. `prefixLength` 0 chooses the smallest split; the
  // free-game table takes the base game's, so a line's digits read both.
  static std::optional<KoLineOutcomeTable> Build(const KoSymbolDictionary& symbols, const KoSymbolAlphabet& alphabet,
                                                 int length, bool freeGame, int prefixLength = 0);

  int length() const { return _length; }
  int prefixLength() const { return _prefixLength; }
  // What a cell's alphabet index is multiplied by at `position` of a line, so the sum of a
  // line's digits is its code.
  uint32_t Weight(int position) const { return _weights[position]; }

  // Entry of a code: entries[rows[code & 0xFFFF] + (code >> kSuffixShift)], an index into
  // outcomes(). 0 is the outcome "no record, nothing heard": most lines of most grids. One byte
  // an entry when narrow(), else two.
  const uint32_t* rows() const { return _rows.data(); }
  bool narrow() const { return !_narrow.empty(); }
  // Per code of the first cells (the low 16 bits): 1 when some ending of the line gives an
  // entry other than 0.
  const uint8_t* prefixCanHit() const { return _prefixCanHit.data(); }
  uint16_t EntryOf(uint32_t code) const {
    const uint32_t at = _rows[code & 0xFFFF] + (code >> kSuffixShift);
    return narrow() ? _narrow[at] : _entries[at];
  }
  const uint8_t* narrowEntries() const { return _narrow.data(); }
  const uint16_t* wideEntries() const { return _entries.data(); }
  const KoRecordOutcome* outcomes() const { return _outcomes.data(); }
  // Bytes the two parts take.
  size_t bytes() const { return _rows.size() * sizeof(uint32_t) + _narrow.size() + _entries.size() * sizeof(uint16_t); }

  // Two bytes an entry, so a machine whose other tables need them reads all its lines alike.
  void Widen() {
    if (!narrow()) return;
    _entries.assign(_narrow.begin(), _narrow.end());
    _narrow = {};
  }

 private:
  bool Split(const std::vector<uint16_t>& whole, uint32_t radix, int prefixLength);

  int _length = 0;
  int _prefixLength = 0;
  std::vector<uint32_t> _weights;  // by position
  std::vector<uint32_t> _rows;     // by the first cells' code: where their row starts in the entries
  std::vector<uint8_t> _prefixCanHit;
  std::vector<uint16_t> _entries;
  // The same entries in one byte each when the outcomes are few (the usual case).
  std::vector<uint8_t> _narrow;
  std::vector<KoRecordOutcome> _outcomes;  // the distinct ones; entries point into it
};

}  // namespace reelhall
