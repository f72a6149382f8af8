#pragma once

#include <cstdint>

namespace reelhall::platform {

// The uniform generator behind every random choice of the game (xoshiro256**: small state,
// fast enough for mass simulation, independent streams by seed). Not thread-safe: each
// simulation thread owns its own generator.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed5eedULL);

  void Seed(uint64_t seed);
  uint64_t NextU64();

  // An integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // A float in [min, max], both ends possible.
  float Range(float min, float max);
  // A float in [0, 1], both ends possible: 24 random bits over 2^24 - 1 steps.
  float Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1); }

  // An index in [0, count) without modulo bias worth noting (Lemire's multiply-shift).
  uint32_t Below(uint32_t count) { return Scale(static_cast<uint32_t>(NextU64() >> 32), count); }
  // 32 random bits as an index in [0, count): one draw of NextU64 serves two indices.
  static uint32_t Scale(uint32_t bits, uint32_t count) {
    return static_cast<uint32_t>((static_cast<uint64_t>(bits) * count) >> 32);
  }

  // The generator the game's main thread uses; `--seed` reseeds it.
  static Random& Global();
  // 64 bits from the operating system's entropy: a seed no two runs share.
  static uint64_t EntropySeed();

 private:
  uint64_t _s[4];
};

inline uint64_t Random::NextU64() {
  auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const uint64_t result = rotl(_s[1] * 5, 7) * 9;
  const uint64_t t = _s[1] << 17;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = rotl(_s[3], 45);
  return result;
}

}  // namespace reelhall::platform
