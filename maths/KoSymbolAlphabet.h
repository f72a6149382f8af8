#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "maths/KoSymbolData.h"
#include "maths/KoSymbolType.h"

namespace reelhall {

// The types one machine can show, numbered 0 .. size-1 so a combination of them is a small
// number: SymbolNone (an empty cell) is 0, then every type the machine has data for, in value
// order. A type outside the alphabet has no index.
class KoSymbolAlphabet {
 public:
  static constexpr int kMaxSize = 64;  // every type fits, so type sets are 64-bit masks
  // The last index no type can have (the enumeration is smaller), so it still fits a mask.
  static constexpr uint8_t kOutside = kMaxSize - 1;
  static_assert(kSymbolTypeCount < kOutside);

  explicit KoSymbolAlphabet(const KoSymbolDictionary& symbols) {
    _index.fill(kOutside);
    _bit.fill(uint64_t{1} << kOutside);
    for (int value = 0; value < kSymbolTypeCount; ++value) {
      const auto type = static_cast<KoSymbolType>(value);
      if (type != KoSymbolType::SymbolNone && !symbols.Contains(type)) continue;
      const auto index = static_cast<uint8_t>(_types.size());
      _index[value] = index;
      _bit[value] = uint64_t{1} << index;
      _types.push_back(type);
      if (SymbolCheck::IsWild(type)) _wilds |= uint64_t{1} << index;
      if (SymbolCheck::IsScatter(type)) {
        _scatterByte[index] = static_cast<uint16_t>(8 * std::popcount(_scatters));
        _scatters |= uint64_t{1} << index;
      }
    }
  }

  int size() const { return static_cast<int>(_types.size()); }
  // `type` must be a value of the enumeration (plain grids store nothing else).
  uint8_t IndexOf(KoSymbolType type) const { return _index[static_cast<unsigned>(type)]; }
  // The type's index as a one-bit set: a grid's types present are these OR-ed, one load a cell.
  uint64_t BitOf(KoSymbolType type) const { return _bit[static_cast<unsigned>(type)]; }
  KoSymbolType TypeAt(int index) const { return _types[index]; }
  uint64_t wilds() const { return _wilds; }
  uint64_t scatters() const { return _scatters; }
  // Where scatter type `index` sits in a word of a byte per scatter type (alphabet order):
  // 8 times the scatter types before it; kept, as counting them at each look costs a call
  // where the processor has no instruction for it.
  int ScatterByte(int index) const { return _scatterByte[static_cast<size_t>(index)]; }

 private:
  std::array<uint8_t, kSymbolTypeCount> _index;
  std::array<uint64_t, kSymbolTypeCount> _bit;
  std::vector<KoSymbolType> _types;
  uint64_t _wilds = 0;
  uint64_t _scatters = 0;
  std::array<uint16_t, kMaxSize> _scatterByte{};
};

}  // namespace reelhall
