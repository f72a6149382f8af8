#pragma once

#include <cstdint>

namespace reelhall::platform {

// The value types of 2D geometry and colour: plain data shared by the maths, the node tree and
// the backends, with nothing to draw.

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace reelhall::platform
