/*
 * Checks how the pixel size for rasterising a sprite is chosen from its native and drawn sizes. A
 * size that keeps changing is rounded up to a coarse step, so that neighbouring sizes share a
 * raster, while one that is asked for repeatedly gets its exact pixels. The sizer remembers
 * earlier requests, so the order of the calls matters.
 */
#include "platform/sdl/RasterSizer.h"

#include <gtest/gtest.h>

namespace reelhall::platform {
namespace {

using Size = RasterSizer::Size;

TEST(RasterSizer, StepRoundsAScaleUpToTheNextEighthOfAnOctave) {
  EXPECT_FLOAT_EQ(RasterSizer::Step(1), 1);
  EXPECT_FLOAT_EQ(RasterSizer::Step(2), 2);
  for (float scale : {0.3f, 0.99f, 1.01f, 1.5f, 3.7f}) {
    EXPECT_GE(RasterSizer::Step(scale), scale);
    // A step is 2^(1/8), about 1.0905, so rounding up enlarges a scale by less than this factor.
    EXPECT_LT(RasterSizer::Step(scale), scale * 1.0906f);
  }
  EXPECT_EQ(RasterSizer::Step(1.01f), RasterSizer::Step(1.05f));
}

TEST(RasterSizer, ChangingSizesShareSteppedRasters) {
  RasterSizer sizer;
  const Vec2 native{100, 100};
  // A scale tween: every frame a new size, each met once.
  const Size a = sizer.For("coin.svg", native, {101, 101});
  const Size b = sizer.For("coin.svg", native, {104, 104});
  // The scales 1.01 and 1.04 both step up to about 1.09, so one raster serves both frames.
  EXPECT_EQ(a, b);
  EXPECT_GE(a.width, 104);
  EXPECT_LE(a.width, 110);
}

TEST(RasterSizer, SizeDrawnAgainAndAgainGetsItsExactRaster) {
  RasterSizer sizer;
  const Vec2 native{200, 200};
  Size size;
  // By the third request in a row the answer is the exact size, rounded to whole pixels.
  for (int frame = 0; frame < 3; ++frame) size = sizer.For("seven.svg", native, {170.2f, 149.8f});
  EXPECT_EQ(size, (Size{170, 150}));
  // Another sprite at the same size starts over.
  EXPECT_NE(sizer.For("cherry.svg", native, {170, 150}), (Size{170, 150}));
}

TEST(RasterSizer, HugeAndTinySizesStayWithinLimits) {
  RasterSizer sizer;
  EXPECT_EQ(sizer.For("a.svg", {10, 10}, {0.01f, 0.01f}), (Size{1, 1}));
  const Size huge = sizer.For("a.svg", {10, 10}, {1e6f, 1e6f});
  EXPECT_LE(huge.width, 4096);
  EXPECT_LE(huge.height, 4096);
}

}  // namespace
}  // namespace reelhall::platform
