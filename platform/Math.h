#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Backend.h"

namespace reelhall::platform {

// Vector arithmetic for the design-space types of Backend.h.
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
inline Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
// Component-wise product (scales, anchor fractions of a size).
inline Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline float Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// An axis-aligned rectangle, min corner and size.
struct Rect {
  Vec2 min;
  Vec2 size;
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine TranslateRotateScale(Vec2 translation, float degrees, Vec2 scale) {
    // Most nodes are not rotated; they skip the trigonometry.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float s = std::sin(degrees * kDegreesToRadians), co = std::cos(degrees * kDegreesToRadians);
    return {co * scale.x, s * scale.x, -s * scale.y, co * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse; a degenerate transform (a zero scale) maps everything to the origin.
  // False for a transform that flattens the plane (a scale of 0 on an axis): it has no inverse.
  bool Invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
  Affine Inverse() const {
    const float det = a * d - b * c;
    if (!Invertible()) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Vec2 translation() const { return {tx, ty}; }
  Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  float rotationDegrees() const { return std::atan2(b, a) / kDegreesToRadians; }
};

}  // namespace reelhall::platform
