#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace reelhall::testing {

// Little-endian byte assembly for hand-built messages, written out field by field from the
// format document's layouts rather than through the game's writer.
struct Bytes {
  std::vector<uint8_t> data;

  Bytes& u8(uint8_t v) {
    data.push_back(v);
    return *this;
  }
  Bytes& i32(int32_t v) {
    for (int i = 0; i < 4; ++i) data.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return *this;
  }
  Bytes& u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) data.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }
  Bytes& f32(float v) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, 4);
    return i32(int32_t(bits));
  }
  // Length-prefixed string (7-bit groups).
  Bytes& str(const std::string& s) {
    size_t n = s.size();
    while (n >= 0x80) {
      data.push_back(uint8_t(n | 0x80));
      n >>= 7;
    }
    data.push_back(uint8_t(n));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
};

// How a writer spells the details a reader must tolerate.
struct WriterVariant {
  std::string library = "Reelhall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  std::string mscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  std::string comparer = "System.Collections.Generic.GenericEqualityComparer`1";
  bool positiveStructIds = false;
};

struct HandTimer {
  std::string key;
  uint64_t startDateBits;  // ticks | kind << 62
  int64_t timeTicks;
};

struct HandProfile {
  bool sound = true, music = false, ads = true;
  float highscore = 12.5f;
  uint32_t playcount = 3;
  int64_t coins = 123456;
  uint64_t installDateBits = 0;
  float xp = 42.0f;
  int32_t level = 7, installDays = 2;
  std::string selectedTheme = "ViredOrad";
  int32_t maxStep = 2, dirediruvoBetStep = 1, viredOradBetStep = 2, classicSevenBetStep = 0;
  float volume = 0.5f;
  int32_t boostedSpins = 150;
  int32_t version = 0;
  int32_t hashSize = 0;  // 0 = the table was never allocated: no KeyValuePairs member
  std::vector<HandTimer> timers;
};

// "settings.dat" as the platform's binary formatter writes it for `profile`.
std::vector<uint8_t> DotNetProfileBytes(const HandProfile& profile, const WriterVariant& variant = {});

}  // namespace reelhall::testing
