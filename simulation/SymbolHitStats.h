#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace reelhall {

// Paying combinations of one symbol type by length: element k counts combinations of k + 1
// symbols. Counts are 64-bit so a long tool run cannot wrap them.
struct SymbolHitStats {
  static constexpr int kLengths = 5;
  std::array<int64_t, kLengths> combo{};

  // Combinations longer than five count as five; a negative index (a record without symbols)
  // counts nowhere.
  void AddToCombo(int comboIndex, int times = 1) {
    if (comboIndex < 0) return;
    combo[static_cast<size_t>(std::min(comboIndex, kLengths - 1))] += times;
  }
  int64_t GetComboValue(int comboIndex) const { return combo[static_cast<size_t>(comboIndex)]; }
  friend bool operator==(const SymbolHitStats&, const SymbolHitStats&) = default;
};

}  // namespace reelhall
