#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "maths/fast/KoWindowCodes.h"
#include "platform/base/Random.h"
#include "simulation/KoUint128.h"

namespace reelhall {

// Independent generator seeds for the chunks of one run (splitmix64 finaliser).
inline uint64_t ChunkStreamSeed(uint64_t seed, uint64_t stream) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Random start positions for every reel of a set of strips, as a spin draws them. Strips whose
// stop counts multiply to at most 2^32 (five reels of up to 84 stops) take all stops from one
// draw, as the digits of a uniform fraction: each reel's stop is the whole part of the fraction
// times its stop count, and what is left over the next reel's fraction; the top bits left after
// the last reel are the spin's control bits. The same draw times the first reels' stop counts
// together gives their stops as one number at once, where the table of live lines keeps them
// (KoWindowCodes::LiveAt), so a spin's first read waits on one multiplication, not on the five
// stops. Longer strips take two reels a draw, the high and the low 32 bits.
class StopDraw {
 public:
  // Also `liveAt` for the strips of `windows`, when they know their live lines.
  explicit StopDraw(const KoWindowCodes& windows)
      : StopDraw(StopsOf(windows), windows.knowsLiveLines() ? windows.liveReels() : 0) {}
  // Each reel's stop count, at least 1.
  explicit StopDraw(std::span<const int> stopsPerReel, int liveReels = 0)
      : _columns(static_cast<int>(std::min(stopsPerReel.size(), static_cast<size_t>(KoPlainGrid::kMaxColumns)))) {
    uint64_t combinations = 1;
    for (int column = 0; column < _columns; ++column) {
      const auto stops = static_cast<uint64_t>(std::max(stopsPerReel[static_cast<size_t>(column)], 1));
      _stops[static_cast<size_t>(column)] = stops;
      combinations = std::min(combinations * stops, kOneDraw + 1);
      if (column < liveReels) _liveCombinations = combinations;
    }
    _oneDraw = combinations <= kOneDraw;
    if (liveReels < 1 || liveReels > _columns) _liveCombinations = 0;
  }

  struct Drawn {
    uint32_t controlBits;  // 32 random bits for the spin's re-draw control
    int64_t liveAt;        // the stops' KoWindowCodes::LiveAt, or -1 when not worked out
  };
  Drawn Draw(platform::Random& random, std::span<int> stops) const {
    if (_oneDraw) {
      uint64_t fraction = random.NextU64();
      const int64_t liveAt =
          _liveCombinations ? static_cast<int64_t>((static_cast<KoUint128>(fraction) * _liveCombinations) >> 64) : -1;
      for (int column = 0; column < _columns; ++column) {
        const KoUint128 scaled = static_cast<KoUint128>(fraction) * _stops[static_cast<size_t>(column)];
        stops[static_cast<size_t>(column)] = static_cast<int>(scaled >> 64);
        fraction = static_cast<uint64_t>(scaled);
      }
      return {static_cast<uint32_t>(fraction >> 32), liveAt};
    }
    // The low half of the last draw, which an odd number of reels leaves unused, else a draw of
    // their own, are the control bits.
    int column = 0;
    for (; column + 1 < _columns; column += 2) {
      const uint64_t bits = random.NextU64();
      stops[static_cast<size_t>(column)] = At(column, static_cast<uint32_t>(bits >> 32));
      stops[static_cast<size_t>(column) + 1] = At(column + 1, static_cast<uint32_t>(bits));
    }
    if (column == _columns) return {static_cast<uint32_t>(random.NextU64() >> 32), -1};
    const uint64_t bits = random.NextU64();
    stops[static_cast<size_t>(column)] = At(column, static_cast<uint32_t>(bits >> 32));
    return {static_cast<uint32_t>(bits), -1};
  }

 private:
  static constexpr uint64_t kOneDraw = uint64_t{1} << 32;

  static std::vector<int> StopsOf(const KoWindowCodes& windows) {
    std::vector<int> stops;
    for (int column = 0; column < windows.columns(); ++column) stops.push_back(windows.stops(column));
    return stops;
  }

  int At(int column, uint32_t bits) const {
    return static_cast<int>(platform::Random::Scale(bits, static_cast<uint32_t>(_stops[static_cast<size_t>(column)])));
  }

  int _columns;
  bool _oneDraw;
  // Each reel's stops, 64 bits wide: the stops drawn are stored as int, and a store of an int
  // could change an int in the compiler's eyes, which it would then read again.
  std::array<uint64_t, KoPlainGrid::kMaxColumns> _stops{};
  uint64_t _liveCombinations = 0;  // of the live reels' stops; 0: no live lines to place
};

// The re-draw control's choice from a spin's 32 control bits: a spin without a win is drawn
// again when their top 24 bits, read as Random::Value() reads them, are at most the
// probability. Decided by one compare with the first value that is not, found once.
class RedrawThreshold {
 public:
  explicit RedrawThreshold(float probRejectZero) {
    uint32_t low = 0;
    uint32_t high = kValues;  // the first value that does not re-draw lies in [low, high]
    while (low < high) {
      const uint32_t middle = low + (high - low) / 2;
      if (ValueOf(middle) <= probRejectZero)
        low = middle + 1;
      else
        high = middle;
    }
    _redrawBelow = low;
  }
  bool Redraws(uint32_t bits) const { return (bits >> 8) < _redrawBelow; }

 private:
  static constexpr uint32_t kValues = uint32_t{1} << 24;
  static float ValueOf(uint32_t value) { return static_cast<float>(value) / static_cast<float>(kValues - 1); }

  uint32_t _redrawBelow;
};

}  // namespace reelhall
