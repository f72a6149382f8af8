/*
 * Works out, once per reel stop, what reading the cells shown there would give: alphabet indices,
 * types present, scatter counts, and either per-type counts (ways) or line code pieces (lines).
 * The constructor fills these records, and a spin then only combines one record per column. From
 * the line codes it also builds a table, indexed by the stops of the first two or three reels, of
 * the lines that can still hit. The plain cell types are kept as well, so that a grid can be
 * rebuilt for the rules.
 */
#include "maths/fast/KoWindowCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "platform/base/Log.h"

namespace reelhall {

KoWindowCodes::KoWindowCodes(std::shared_ptr<const KoMachineOutcomes> outcomes,
                             std::span<const std::vector<KoSymbolType>> windows, int rows)
    : _outcomes(std::move(outcomes)),
      _wayPay(_outcomes->isWayPay()),
      _judgedAlone(_outcomes->complete() && (_wayPay || _outcomes->everyLineTabled()) &&
                   static_cast<int>(windows.size()) == _outcomes->columns() && rows == _outcomes->rows()),
      _countsScatters(std::popcount(_outcomes->alphabet().scatters()) <= 8),
      _rows(rows) {
  // A misfit is only logged: _judgedAlone is already false, so Evaluate returns false for every
  // spin, while the types are still stored for Fill.
  if (static_cast<int>(windows.size()) != _outcomes->columns() || rows != _outcomes->rows())
    platform::Log::Error("Reel windows of " + std::to_string(windows.size()) + " x " + std::to_string(rows) +
                         " do not fit the machine's grid; every spin goes by the rules");
  if (rows < 1 || rows > KoPlainGrid::kMaxRows) return;  // no grid has them: no reels at all
  const KoSymbolAlphabet& alphabet = _outcomes->alphabet();
  const auto radix = static_cast<size_t>(alphabet.size());
  const auto slots = static_cast<size_t>(_outcomes->codeSlots());
  const int columns = std::min(static_cast<int>(windows.size()), KoPlainGrid::kMaxColumns);
  // Each window list holds `rows` cells per stop, so 90 cells at 3 rows make 30 stops; a leftover
  // part of a stop is dropped.
  for (int column = 0; column < columns; ++column)
    _stops.push_back(static_cast<int>(windows[static_cast<size_t>(column)].size()) / rows);
  size_t records = 0;
  for (int stops : _stops) records += static_cast<size_t>(stops);
  // This array and _counts or _codes get their full size before the loop, because _columnStops and
  // the records keep pointers into them; growing one later would leave those pointers dangling.
  _stopRecords.assign(records, Stop{});
  if (_wayPay)
    _counts.assign(records * radix, 0);
  else
    _codes.assign(records * slots, 0);
  size_t at = 0;
  for (int column = 0; column < columns; ++column) {
    _columnStops[static_cast<size_t>(column)] = _stopRecords.data() + at;
    for (int stop = 0; stop < _stops[static_cast<size_t>(column)]; ++stop, ++at) {
      Stop& record = _stopRecords[at];
      std::array<uint8_t, KoPlainGrid::kMaxRows> indices;
      indices.fill(KoSymbolAlphabet::kOutside);
      for (int row = 0; row < rows; ++row) {
        const KoSymbolType type = windows[static_cast<size_t>(column)][static_cast<size_t>(stop * rows + row)];
        _types.push_back(type);
        indices[static_cast<size_t>(row)] = alphabet.IndexOf(type);
        record.present |= alphabet.BitOf(type);
        const uint8_t index = indices[static_cast<size_t>(row)];
        // A stop owns just `radix` counters, one per alphabet type, so a cell outside the alphabet
        // must not be counted; it shows in `present` instead.
        if (_wayPay && index != KoSymbolAlphabet::kOutside) ++_counts[at * radix + index];
        // Each scatter type has its own byte, so the words of all columns can simply be added. Two
        // cells of the type at byte 1 add 0x200 here.
        if (_countsScatters && index != KoSymbolAlphabet::kOutside && (alphabet.scatters() >> index & 1))
          record.scatterCounts += uint64_t{1} << alphabet.ScatterByte(index);
      }
      std::memcpy(&record.indices, indices.data(), sizeof record.indices);
      if (_wayPay) {
        record.counts = &_counts[at * radix];
      } else {
        record.codes = &_codes[at * slots];
        // A window with a type outside the alphabet goes to the rules; its codes stay unread.
        if (_judgedAlone && !(record.present >> KoSymbolAlphabet::kOutside & 1))
          _outcomes->AddColumnCodes(column, std::span(indices).first(static_cast<size_t>(rows)), &_codes[at * slots]);
      }
    }
  }
  FindLiveLines();
}

// Sets a bit for each line that may still leave a trace, per stop pair and game mode. Evaluate
// skips lines whose bit is clear, so a bit may be set needlessly but must not be missing. One word
// holds the bits, hence at most 64 lines.
void KoWindowCodes::FindLiveLines() {
  const std::span<const KoMachineOutcomes::FastLine> lines = _outcomes->lines();
  if (_wayPay || !_judgedAlone || lines.empty() || lines.size() > 64 || columns() < 2) return;
  // Very long first strips would make the table large and slow to fill; spins then sum every line.
  if (static_cast<int64_t>(stops(0)) * stops(1) > kMaxLivePairs) return;
  // For each line, the one reel after the first two that holds some of its first cells (-1:
  // none; -2: several, and the line counts as live always), and the distinct values that reel
  // adds to the code of those cells (one per type it can show there).
  std::vector<int> other(lines.size(), -1);
  std::vector<std::vector<uint32_t>> otherAdds(lines.size());
  for (size_t line = 0; line < lines.size(); ++line) {
    for (int column = 2; column < columns(); ++column) {
      std::vector<uint32_t> adds;
      // The low 16 bits of a code cover the line's first cells, the part prefixCanHit is indexed
      // by; the higher bits are left out.
      for (int stop = 0; stop < stops(column); ++stop) adds.push_back(Codes(column, stop)[line] & 0xFFFF);
      std::sort(adds.begin(), adds.end());
      adds.erase(std::unique(adds.begin(), adds.end()), adds.end());
      // Even if this reel does hold first cells, a constant 0 leaves the code unchanged, so
      // skipping it gives the same answer.
      if (adds.size() == 1 && adds[0] == 0) continue;  // none of its first cells on this reel
      other[line] = other[line] == -1 ? column : -2;
      otherAdds[line] = std::move(adds);
    }
  }
  const size_t pairCount = static_cast<size_t>(stops(0)) * static_cast<size_t>(stops(1));
  for (std::vector<uint64_t>& live : _live) live.assign(pairCount, 0);
  for (int stop0 = 0; stop0 < stops(0); ++stop0) {
    for (int stop1 = 0; stop1 < stops(1); ++stop1) {
      for (size_t line = 0; line < lines.size(); ++line) {
        const uint32_t code = Codes(0, stop0)[line] + Codes(1, stop1)[line];
        for (int freeGame = 0; freeGame < 2; ++freeGame) {
          const uint8_t* canHit = lines[line].prefixCanHit[freeGame];
          // With no other reel the two-reel code is already final. With one, the line is live if
          // some value it can add leads to a hit: code 5 with adds 0 and 16 tests 5 and 21.
          bool live = other[line] == -2 || (other[line] == -1 && canHit[code & 0xFFFF]);
          if (other[line] >= 0)
            for (size_t i = 0; !live && i < otherAdds[line].size(); ++i) live = canHit[(code + otherAdds[line][i]) & 0xFFFF];
          if (live) _live[static_cast<size_t>(freeGame)][PairAt(stop0, stop1)] |= uint64_t{1} << line;
        }
      }
    }
  }
  _liveReels = 2;
  // Must come before the narrowing below, which empties the 64-bit pair table this reads.
  if (columns() >= 3 && static_cast<int64_t>(stops(0)) * stops(1) * stops(2) <= kMaxLiveTriples) FindLiveLinesOnThreeReels(other);
  if (lines.size() > 32) return;
  for (size_t freeGame = 0; freeGame < 2; ++freeGame) {
    _live32[freeGame].assign(_live[freeGame].begin(), _live[freeGame].end());
    _live[freeGame] = {};
  }
  _narrowLive = true;
}

// Refines the pair table to stop triples by clearing lines that the third reel rules out; it never
// sets a bit the pair lacked.
void KoWindowCodes::FindLiveLinesOnThreeReels(const std::vector<int>& other) {
  const std::span<const KoMachineOutcomes::FastLine> lines = _outcomes->lines();
  const size_t pairCount = static_cast<size_t>(stops(0)) * static_cast<size_t>(stops(1));
  // A line whose first cells lie on the first three reels alone is settled by their stops.
  for (int freeGame = 0; freeGame < 2; ++freeGame) {
    const std::vector<uint64_t>& pairs = _live[static_cast<size_t>(freeGame)];
    std::vector<uint64_t> triples;
    triples.reserve(pairCount * static_cast<size_t>(stops(2)));
    for (int stop0 = 0; stop0 < stops(0); ++stop0) {
      for (int stop1 = 0; stop1 < stops(1); ++stop1) {
        for (int stop2 = 0; stop2 < stops(2); ++stop2) {
          uint64_t live = pairs[PairAt(stop0, stop1)];
          for (uint64_t open = live; open; open &= open - 1) {
            const int line = std::countr_zero(open);
            // Lines without first cells on later reels were settled by the pair, and those needing
            // a reel past the third stay live because their code is still incomplete.
            if (other[static_cast<size_t>(line)] != 2) continue;
            const uint32_t code = Codes(0, stop0)[line] + Codes(1, stop1)[line] + Codes(2, stop2)[line];
            if (!lines[static_cast<size_t>(line)].prefixCanHit[freeGame][code & 0xFFFF]) live &= ~(uint64_t{1} << line);
          }
          // The push order fixes the index: with 20 and 30 stops on reels 1 and 2, stops (1, 2, 3)
          // land at (1 * 20 + 2) * 30 + 3 = 663.
          triples.push_back(live);
        }
      }
    }
    _live[static_cast<size_t>(freeGame)] = std::move(triples);
  }
  _liveReels = 3;
}

// Each stop must lie within its column's range; nothing checks it here. _types runs column by
// column, stop by stop: at 3 rows, after a first column of 10 stops, stop 4 of the second is stop
// 14 overall and starts at cell 42.
void KoWindowCodes::Fill(KoPlainGrid& grid, std::span<const int> stops) const {
  size_t first = 0;  // the column's first stop
  for (int column = 0; column < columns(); ++column) {
    const size_t stop = first + static_cast<size_t>(stops[static_cast<size_t>(column)]);
    for (int row = 0; row < _rows; ++row)
      grid.Set({column, row}, _types[stop * static_cast<size_t>(_rows) + static_cast<size_t>(row)]);
    first += static_cast<size_t>(_stops[static_cast<size_t>(column)]);
  }
}

}  // namespace reelhall
