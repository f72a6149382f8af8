/*
 * Checks how ReadSvgSize finds a document's size in its text. Each SvgCase pairs a snippet with
 * the size expected from it, or with nullopt when no usable size can be read, and one
 * parameterised test runs them all.
 */
#include "platform/sdl/SvgSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace reelhall::platform {
namespace {

struct SvgCase {
  const char* name;
  std::string text;
  std::optional<Vec2> size;
};

class SvgSizeOf : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeOf, ReadsTheDeclaredSize) {
  const SvgCase& c = GetParam();
  const auto size = ReadSvgSize(c.text);
  // Stops here on a mismatch, since the lines below dereference c.size whenever size holds a
  // value.
  ASSERT_EQ(size.has_value(), c.size.has_value());
  if (size) {
    EXPECT_FLOAT_EQ(size->x, c.size->x);
    EXPECT_FLOAT_EQ(size->y, c.size->y);
  }
}

// The size of a viewBox is its third and fourth numbers, so "-5,-5,10,20" gives 10 by 20. With
// only a width of 100 and a 50 by 25 box, the height is 100 * 25 / 50 = 50. A zero side or an
// unclosed tag or quote gives no size.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeOf,
    ::testing::Values(
        SvgCase{"WidthAndHeight", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", Vec2{120, 80}},
        SvgCase{"PixelUnits", R"(<svg width='12.5px' height = '40px' viewBox="0 0 1 1"></svg>)", Vec2{12.5f, 40}},
        SvgCase{"ViewBoxOnly", R"(<?xml version="1.0"?><svg viewBox="0 0 64 32"/>)", Vec2{64, 32}},
        SvgCase{"ViewBoxWithCommas", R"(<svg viewBox="-5,-5,10,20"/>)", Vec2{10, 20}},
        SvgCase{"PercentFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 60">)", Vec2{30, 60}},
        SvgCase{"OneSideKeepsTheViewBoxRatio", R"(<svg width="100" viewBox="0 0 50 25">)", Vec2{100, 50}},
        SvgCase{"StrokeWidthIsNotWidth", R"(<svg stroke-width="3" viewBox="0 0 8 8">)", Vec2{8, 8}},
        SvgCase{"SizeOfAnInnerElementIsIgnored", R"(<svg viewBox="0 0 8 9"><rect width="100" height="100"/></svg>)",
                Vec2{8, 9}},
        SvgCase{"SvgElementNameMustBeWhole", R"(<svgfoo width="1" height="1"><svg viewBox="0 0 3 4">)", Vec2{3, 4}},
        SvgCase{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)", std::nullopt},
        SvgCase{"ZeroViewBox", R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        SvgCase{"UnterminatedTag", R"(<svg width="10" height="10")", std::nullopt},
        SvgCase{"UnterminatedAttribute", R"(<svg width="10 height=10>)", std::nullopt},
        SvgCase{"NotAnSvg", "\x89PNG\r\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reelhall::platform
