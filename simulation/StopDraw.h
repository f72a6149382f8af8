#pragma once

#include <span>

#include "maths/fast/KoWindowCodes.h"
#include "platform/base/Random.h"

namespace reelhall {

// Independent generator seeds for the chunks of one run (splitmix64 finaliser).
inline uint64_t ChunkStreamSeed(uint64_t seed, uint64_t stream) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Random start positions for every reel, as a spin draws them: two reels a draw, the high and
// the low 32 bits.
inline void DrawStops(platform::Random& random, const KoWindowCodes& windows, std::span<int> stops) {
  const int columns = static_cast<int>(stops.size());
  for (int column = 0; column < columns; column += 2) {
    const uint64_t bits = random.NextU64();
    stops[static_cast<size_t>(column)] = static_cast<int>(
        platform::Random::Scale(static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(windows.stops(column))));
    if (column + 1 < columns)
      stops[static_cast<size_t>(column) + 1] = static_cast<int>(
          platform::Random::Scale(static_cast<uint32_t>(bits), static_cast<uint32_t>(windows.stops(column + 1))));
  }
}

}  // namespace reelhall
