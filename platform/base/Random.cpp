/*
 * Fills the generator's four state words from one seed and maps its draws to ranges, integers
 * through Below and floats through Value.
 */
#include "platform/base/Random.h"

#include <random>

namespace reelhall::platform {
namespace {

uint64_t splitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
  // SplitMix64 spreads any seed, including 0, over the whole state.
  for (auto& word : _s) word = splitMix64(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The 64-bit subtraction cannot overflow: INT_MIN to INT_MAX gives 4294967295, which still fits
  // uint32_t.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

uint64_t Random::EntropySeed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}

Random& Random::Global() {
  // Starts from the fixed default seed, so runs repeat until Seed is called.
  static Random global;
  return global;
}

}  // namespace reelhall::platform
