/*
 * Checks the functions that turn outlines, lines and discs into flat lists of triangles, three
 * points each. Since a shape can be cut up in many ways, the tests do not compare the triangles
 * themselves: TriangleArea measures how much they cover and Covers tells whether chosen points lie
 * inside. Both helpers build on the sign and size of Cross.
 */
#include "platform/sdl/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace reelhall::platform {
namespace {

// Twice the signed area of triangle o, a, b; the sign tells on which side of the line from o to a
// the point b lies.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Sums absolute areas, so the winding does not matter but overlapping triangles count twice.
float TriangleArea(const std::vector<Vec2>& t) {
  float area = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) area += std::abs(Cross(t[i], t[i + 1], t[i + 2])) / 2;
  return area;
}

// A point is inside when it lies on the same side of the three edges. Both signs are accepted
// because a triangle may wind either way, and points on an edge count as inside.
bool Covers(const std::vector<Vec2>& t, Vec2 p) {
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const float a = Cross(t[i], t[i + 1], p), b = Cross(t[i + 1], t[i + 2], p), c = Cross(t[i + 2], t[i], p);
    if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
  }
  return false;
}

TEST(GeometryFill, ConcavePolygonIsCoveredExactlyWithoutSpillingIntoItsNotch) {
  // An L: the notch at the top right is outside the shape.
  const std::vector<Vec2> l{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}};
  for (bool clockwise : {false, true}) {
    std::vector<Vec2> outline = l;
    if (clockwise) std::reverse(outline.begin(), outline.end());
    const auto triangles = Geometry::Fill(outline);
    // Cutting a simple polygon of n corners takes n - 2 triangles: six corners give 4, or 12
    // points.
    ASSERT_EQ(triangles.size(), 3u * (l.size() - 2));
    EXPECT_NEAR(TriangleArea(triangles), 40 * 10 + 10 * 20, 1e-3f);
    EXPECT_TRUE(Covers(triangles, {5, 25}));
    EXPECT_TRUE(Covers(triangles, {35, 5}));
    EXPECT_FALSE(Covers(triangles, {25, 20}));
  }
}

TEST(GeometryFill, RepeatedAndTooFewPointsAreHandled) {
  EXPECT_TRUE(Geometry::Fill({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(Geometry::Fill({{0, 0}, {0, 0}, {0, 0}, {1, 1}}).empty());
  // The doubled corner and the closing copy of the first point must not change the area of 10 *
  // 10.
  const auto square = Geometry::Fill({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  EXPECT_NEAR(TriangleArea(square), 100, 1e-3f);
}

TEST(GeometryFill, SelfCrossingOutlineStillProducesTriangles) {
  const auto bowtie = Geometry::Fill({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_FALSE(bowtie.empty());
  EXPECT_EQ(bowtie.size() % 3, 0u);
}

TEST(GeometryStroke, ThickLineCoversItsWidthAndRoundsItsCorner) {
  const float width = 10;
  const auto triangles = Geometry::Stroke({{0, 0}, {100, 0}, {100, 100}}, width, false);
  // Half the width lies on each side, so the band reaches 5 from the line: 4.9 is in, 5.5 is out.
  EXPECT_TRUE(Covers(triangles, {50, 4.9f}));
  EXPECT_TRUE(Covers(triangles, {50, -4.9f}));
  EXPECT_FALSE(Covers(triangles, {50, 5.5f}));
  EXPECT_TRUE(Covers(triangles, {95.2f, 95}));
  // The outer corner is round: the square corner point lies outside the disc.
  EXPECT_TRUE(Covers(triangles, {103, 0}));
  // This point is about 6.8 from the corner, beyond the radius of 5, while (103, 0) is only 3
  // away.
  EXPECT_FALSE(Covers(triangles, {104.8f, -4.8f}));
}

TEST(GeometryStroke, ClosedOutlineJoinsItsLastPointToItsFirst) {
  const std::vector<Vec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  // (0, 50) lies on the edge from the last point back to the first, which exists only when closed.
  EXPECT_TRUE(Covers(Geometry::Stroke(square, 4, true), {0, 50}));
  EXPECT_FALSE(Covers(Geometry::Stroke(square, 4, false), {0, 50}));
}

TEST(GeometryStroke, NothingForNoPointsOrNoWidth) {
  EXPECT_TRUE(Geometry::Stroke({}, 4, false).empty());
  EXPECT_TRUE(Geometry::Stroke({{0, 0}, {1, 1}}, 0, false).empty());
}

TEST(GeometryDisc, AreaApproachesTheCircle) {
  std::vector<Vec2> disc;
  Geometry::AppendDisc(disc, {0, 0}, 20);
  const float circle = std::numbers::pi_v<float> * 20 * 20;
  EXPECT_NEAR(TriangleArea(disc), circle, circle * 0.02f);
}

}  // namespace
}  // namespace reelhall::platform
