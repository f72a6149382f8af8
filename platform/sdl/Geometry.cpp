/*
 * Turns polylines and outlines into flat point lists, three points per triangle with no shared
 * indices. Stroke makes a quad per segment and covers the points with discs from AppendDisc. Fill
 * drops repeated points, orients the outline, cuts off ears and leaves the remaining corners to a
 * fan. No state is kept between calls.
 */
#include "platform/sdl/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelhall::platform {
namespace {

// Twice the signed area of triangle o, a, b: positive for a counter-clockwise turn with y up, zero
// when the three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, with the last edge wrapping to the first point. The square (0,0), (1,0), (1,1),
// (0,1) gives +1, the reverse order -1.
float SignedArea(const std::vector<Vec2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Consecutive duplicates make zero-length edges that confuse ear tests.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points) {
  std::vector<Vec2> out;
  for (const Vec2& p : points) {
    if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-4f) out.push_back(p);
  }
  while (out.size() > 1 && std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= 1e-4f) {
    out.pop_back();
  }
  return out;
}

}  // namespace

void Geometry::AppendDisc(std::vector<Vec2>& triangles, Vec2 centre, float radius) {
  // Enough segments that the rim looks round at pay-line widths, few enough to stay cheap.
  const int segments = std::clamp(int(radius * 1.5f), 8, 32);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * i / segments;
    const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / segments;
    triangles.push_back(centre);
    triangles.push_back({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)});
    triangles.push_back({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)});
  }
}

std::vector<Vec2> Geometry::Stroke(const std::vector<Vec2>& points, float width, bool closed) {
  std::vector<Vec2> triangles;
  if (points.empty() || width <= 0) return triangles;
  const float half = width / 2;
  // Closing needs three points; with two, the return segment would cover the first. A single point
  // has no segments and becomes just a disc.
  const size_t segments = closed && points.size() > 2 ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) continue;
    // Normal of half the width: from (0,0) to (10,0) at width 4 it is (0,2), so the quad spans y
    // -2 to 2.
    const Vec2 n{-(b.y - a.y) / length * half, (b.x - a.x) / length * half};
    const Vec2 a0{a.x + n.x, a.y + n.y}, a1{a.x - n.x, a.y - n.y};
    const Vec2 b0{b.x + n.x, b.y + n.y}, b1{b.x - n.x, b.y - n.y};
    triangles.insert(triangles.end(), {a0, b0, b1, a0, b1, a1});
  }
  for (const Vec2& p : points) AppendDisc(triangles, p, half);
  return triangles;
}

std::vector<Vec2> Geometry::Fill(const std::vector<Vec2>& outline) {
  std::vector<Vec2> points = WithoutRepeats(outline);
  std::vector<Vec2> triangles;
  if (points.size() < 3) return triangles;
  // Work counter-clockwise so every ear has a positive turn.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());

  std::vector<size_t> remaining(points.size());
  for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  while (remaining.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < remaining.size() && !clipped; ++i) {
      const size_t prev = remaining[(i + remaining.size() - 1) % remaining.size()];
      const size_t cur = remaining[i];
      const size_t next = remaining[(i + 1) % remaining.size()];
      const Vec2 a = points[prev], b = points[cur], c = points[next];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner: not an ear
      const bool blocked = std::any_of(remaining.begin(), remaining.end(), [&](size_t k) {
        return k != prev && k != cur && k != next && InsideTriangle(points[k], a, b, c);
      });
      if (blocked) continue;
      triangles.insert(triangles.end(), {a, b, c});
      remaining.erase(remaining.begin() + std::ptrdiff_t(i));
      clipped = true;
    }
    if (!clipped) break;  // self-crossing outline: fan the rest below
  }
  // Also emits the last triangle of a normal run: a convex pentagon loses two ears above and its
  // final three corners come out here.
  for (size_t i = 1; i + 1 < remaining.size(); ++i) {
    triangles.insert(triangles.end(), {points[remaining[0]], points[remaining[i]], points[remaining[i + 1]]});
  }
  return triangles;
}

}  // namespace reelhall::platform
