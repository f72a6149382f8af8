/*
 * Checks the mapping between the 1280 by 720 design space, with y up, and window pixels, with y
 * down. Parameterised cases fix the scale and viewport for several window shapes, and the other
 * tests convert points in both directions. ToDesign has to undo ToPixels, which is how pointer
 * positions find their way back.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace reelhall::platform {
namespace {

struct WindowCase {
  int width, height;
  float scale;
  Letterbox::Rect viewport;
};

class LetterboxForWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxForWindow, DesignSpaceFillsTheLargestCentredSixteenByNineRectangle) {
  const WindowCase c = GetParam();
  const Letterbox box(c.width, c.height);
  EXPECT_FLOAT_EQ(box.scale(), c.scale);
  EXPECT_FLOAT_EQ(box.viewport().x, c.viewport.x);
  EXPECT_FLOAT_EQ(box.viewport().y, c.viewport.y);
  EXPECT_FLOAT_EQ(box.viewport().w, c.viewport.w);
  EXPECT_FLOAT_EQ(box.viewport().h, c.viewport.h);
}

// The scale is the smaller of width / 1280 and height / 720, and the space left over is split
// evenly: 1000 by 1000 gives 0.78125 and (1000 - 562.5) / 2 = 218.75.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxForWindow,
                         ::testing::Values(WindowCase{1280, 720, 1, {0, 0, 1280, 720}},
                                           WindowCase{2560, 1440, 2, {0, 0, 2560, 1440}},
                                           // too tall: bars above and below
                                           WindowCase{1000, 1000, 0.78125f, {0, 218.75f, 1000, 562.5f}},
                                           // too wide: bars left and right
                                           WindowCase{1920, 720, 1, {320, 0, 1280, 720}}));

TEST(Letterbox, DesignOriginIsTheBottomLeftCornerOfTheViewport) {
  const Letterbox box(1920, 720);
  EXPECT_EQ(box.ToPixels({0, 0}), (Vec2{320, 720}));
  EXPECT_EQ(box.ToPixels({1280, 720}), (Vec2{1600, 0}));
  // x is the 320 of the left bar plus 100; y is flipped, 720 - 600 = 120.
  EXPECT_EQ(box.ToPixels({100, 600}), (Vec2{420, 120}));
}

TEST(Letterbox, PixelsMapBackToTheDesignPointTheyCameFrom) {
  const Letterbox box(1000, 1000);
  for (Vec2 design : {Vec2{0, 0}, Vec2{128, 616}, Vec2{1280, 720}, Vec2{640.5f, 12.25f}}) {
    const Vec2 back = box.ToDesign(box.ToPixels(design));
    EXPECT_NEAR(back.x, design.x, 1e-3f);
    EXPECT_NEAR(back.y, design.y, 1e-3f);
  }
  // A point in the top bar lies above the design space.
  EXPECT_GT(box.ToDesign({500, 100}).y, kDesignHeight);
}

TEST(Letterbox, DegenerateWindowSizeStillGivesAUsableMapping) {
  const Letterbox box(0, 0);
  // A scale of zero could not be inverted to get from pixels back to design points.
  EXPECT_GT(box.scale(), 0);
}

}  // namespace
}  // namespace reelhall::platform
