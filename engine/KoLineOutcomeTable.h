#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/KoRecordOutcome.h"
#include "engine/KoSymbolAlphabet.h"
#include "engine/KoSymbolData.h"

namespace reelhall {

// The outcome of a pay line of one length for every combination of a machine's types: the
// combination's code is the line's alphabet indices as digits, the first cell the lowest digit.
// Filled by running the pay-line rules over every combination, so a line costs one lookup.
// Only lines through distinct cells read like that (a cell passed twice counts once).
class KoLineOutcomeTable {
 public:
  // Larger tables would no longer fit the caches a simulation runs in.
  static constexpr uint32_t kMaxEntries = uint32_t{1} << 22;

  // None when the table would exceed kMaxEntries or the rules gave an outcome no entry can
  // hold; such lines stay with the rules.
  static std::optional<KoLineOutcomeTable> Build(const KoSymbolDictionary& symbols, const KoSymbolAlphabet& alphabet,
                                                 int length, bool freeGame);

  int length() const { return _length; }
  uint32_t size() const { return static_cast<uint32_t>(narrow() ? _narrow.size() : _entries.size()); }
  // Entry by code: an index into outcomes(). 0 is the outcome "no record, nothing heard": most
  // lines of most grids. One byte an entry when narrow(), else two.
  bool narrow() const { return !_narrow.empty(); }
  const uint8_t* narrowEntries() const { return _narrow.data(); }
  const uint16_t* wideEntries() const { return _entries.data(); }
  const KoRecordOutcome* outcomes() const { return _outcomes.data(); }

  // Two bytes an entry, so a machine whose other tables need them reads all its lines alike.
  void Widen() {
    if (!narrow()) return;
    _entries.assign(_narrow.begin(), _narrow.end());
    _narrow = {};
  }

 private:
  int _length = 0;
  std::vector<uint16_t> _entries;
  // The same entries in one byte each when the outcomes are few (the usual case): half the
  // size, so the table of a 5-cell line stays in the fastest caches.
  std::vector<uint8_t> _narrow;
  std::vector<KoRecordOutcome> _outcomes;  // the distinct ones; entries point into it
};

}  // namespace reelhall
