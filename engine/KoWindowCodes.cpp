/*
 * Turns the symbols shown at each stop of each reel into one precomputed record, so a spin can be
 * judged by combining a record per column instead of reading cells. Build() first checks that the
 * outcomes and the grid size suit such records, and the constructor then fills them. The arrays
 * run in parallel under one record number, the column's first record plus the stop, and Fill()
 * uses the same number to turn stops back into a plain grid.
 */
#include "engine/KoWindowCodes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace reelhall {

std::shared_ptr<const KoWindowCodes> KoWindowCodes::Build(std::shared_ptr<const KoMachineOutcomes> outcomes,
                                                          std::span<const std::vector<KoSymbolType>> windows,
                                                          int rows) {
  // A line machine also needs every line tabled, since its records hold nothing but codes into
  // those tables; a ways machine works from counts. This refusal is silent, so callers must expect
  // null without a log entry.
  if (!outcomes || !outcomes->complete() || (!outcomes->isWayPay() && !outcomes->everyLineTabled())) return nullptr;
  if (static_cast<int>(windows.size()) != outcomes->columns() || rows != outcomes->rows()) {
    platform::Log::Error("Reel windows of " + std::to_string(windows.size()) + " x " + std::to_string(rows) +
                         " do not fit the machine's grid; spins are read cell by cell");
    return nullptr;
  }
  return std::shared_ptr<const KoWindowCodes>(new KoWindowCodes(std::move(outcomes), windows, rows));
}

KoWindowCodes::KoWindowCodes(std::shared_ptr<const KoMachineOutcomes> outcomes,
                             std::span<const std::vector<KoSymbolType>> windows, int rows)
    : _outcomes(std::move(outcomes)), _wayPay(_outcomes->isWayPay()), _rows(rows) {
  const KoSymbolAlphabet& alphabet = _outcomes->alphabet();
  const auto radix = static_cast<size_t>(alphabet.size());
  const auto slots = static_cast<size_t>(_outcomes->codeSlots());
  size_t records = 0;
  for (const auto& column : windows) {
    _first.push_back(records);
    // Whole windows only: with 3 rows, columns of 12 and 9 types give 4 and 3 stops, first records
    // 0 and 4, and 7 records in all.
    _stops.push_back(static_cast<int>(column.size()) / rows);
    records += static_cast<size_t>(_stops.back());
  }
  _indices.assign(records, 0);
  _present.assign(records, 0);
  if (_wayPay)
    _counts.assign(records * radix, 0);
  else
    _codes.assign(records * slots, 0);
  for (int column = 0; column < columns(); ++column) {
    for (int stop = 0; stop < stops(column); ++stop) {
      const size_t at = At(column, stop);
      std::array<uint8_t, KoPlainGrid::kMaxRows> indices;
      indices.fill(KoSymbolAlphabet::kOutside);
      for (int row = 0; row < rows; ++row) {
        const KoSymbolType type = windows[static_cast<size_t>(column)][static_cast<size_t>(stop * rows + row)];
        _types.push_back(type);
        indices[static_cast<size_t>(row)] = alphabet.IndexOf(type);
        _present[at] |= alphabet.BitOf(type);
        if (_wayPay && indices[static_cast<size_t>(row)] != KoSymbolAlphabet::kOutside)
          ++_counts[at * radix + indices[static_cast<size_t>(row)]];
      }
      // Copies the first eight rows' indices as one number; rows past the grid keep the kOutside
      // filled in above.
      std::memcpy(&_indices[at], indices.data(), sizeof(uint64_t));
      // A window with a type outside the alphabet goes to the rules; its codes stay unread.
      if (!_wayPay && !(_present[at] >> KoSymbolAlphabet::kOutside & 1))
        _outcomes->AddColumnCodes(column, std::span(indices).first(static_cast<size_t>(rows)), &_codes[at * slots]);
    }
  }
}

// Needs one valid stop per column. The types were appended in record order, so with 3 rows record
// 6 starts at type 18.
void KoWindowCodes::Fill(KoPlainGrid& grid, std::span<const int> stops) const {
  for (int column = 0; column < columns(); ++column)
    for (int row = 0; row < _rows; ++row)
      grid.Set({column, row}, _types[At(column, stops[static_cast<size_t>(column)]) * static_cast<size_t>(_rows) +
                                     static_cast<size_t>(row)]);
}

}  // namespace reelhall
