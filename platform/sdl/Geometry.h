#pragma once

#include <vector>

#include "platform/Backend.h"

namespace reelhall::platform {

// Triangles for shapes the renderer draws with one geometry call: every three points are one
// triangle. Pure arithmetic, in whatever units the points come in.
class Geometry {
 public:
  // A thick polyline: a quad per segment and a round disc at every point, so joins and ends
  // look round at any angle.
  static std::vector<Vec2> Stroke(const std::vector<Vec2>& points, float width, bool closed);
  // A filled simple polygon (convex or not) by ear clipping; a self-crossing outline falls back
  // to a fan so something sensible is still drawn.
  static std::vector<Vec2> Fill(const std::vector<Vec2>& points);
  // A disc as a fan of triangles.
  static void AppendDisc(std::vector<Vec2>& triangles, Vec2 centre, float radius);
};

}  // namespace reelhall::platform
