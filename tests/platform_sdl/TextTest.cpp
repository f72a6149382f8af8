#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SdlTestSupport.h"

namespace reelhall::testing {
namespace {

using platform::Color;
using platform::Renderer;
using platform::TextAlign;
using platform::TextDraw;
using platform::TextRun;
using platform::Vec2;

const Color kBlack{0, 0, 0, 1};

TextDraw Label(std::string text, Vec2 position = {640, 360}, Vec2 size = {600, 80}) {
  TextDraw label;
  label.runs = {TextRun{std::move(text), ""}};
  label.position = position;
  label.size = size;
  label.fontSize = 40;
  return label;
}

// Columns and rows of the window that hold lit pixels.
struct Extent {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Extent LitExtent(const Capture& frame) {
  Extent e;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.Pixel(x, y).IsBlack()) continue;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = MakeTestBackend();
    ASSERT_NE(backend, nullptr);
  }
  std::unique_ptr<platform::SdlBackend> backend;
};

TEST_F(SdlTextTest, TextDrawsInsideItsBoxAndNowhereElse) {
  DrawFrame(*backend, kBlack, [](Renderer& r) { r.DrawText(Label("Spin to win", {640, 360}, {600, 80})); });
  const Capture frame(*backend);
  // Box: x 340..940, design y 320..400 = rows 320..400.
  EXPECT_GT(frame.LitPixels(340, 320, 600, 80), 500);
  EXPECT_EQ(frame.LitPixels(0, 0, frame.width(), frame.height()), frame.LitPixels(340, 320, 600, 80));
}

TEST_F(SdlTextTest, MeasuredWidthGrowsWithTheTextAndMatchesTheDrawing) {
  Renderer& r = backend->renderer();
  const float short_ = r.MeasureText({{"Bet", ""}}, 40, false);
  const float long_ = r.MeasureText({{"Bet 1,000,000", ""}}, 40, false);
  EXPECT_GT(short_, 0);
  EXPECT_GT(long_, short_);
  EXPECT_GT(r.MeasureText({{"Bet", ""}}, 80, false), short_ * 1.8f);
  EXPECT_GT(r.MeasureText({{"Bet", ""}}, 40, true), short_);
  EXPECT_EQ(r.MeasureText({}, 40, false), 0);

  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("Bet 1,000,000");
    label.align = TextAlign::Left;
    renderer.DrawText(label);
  });
  const Extent e = LitExtent(Capture(*backend));
  // Glyph ink sits inside the advance width, a few pixels in from either end.
  EXPECT_GE(e.left, 340);
  EXPECT_LE(e.left, 340 + 6);
  EXPECT_NEAR(float(e.right - 340), long_, 8);
}

TEST_F(SdlTextTest, InlineSpriteTakesALineHeightSquare) {
  Renderer& r = backend->renderer();
  const float plain = r.MeasureText({{"100", ""}}, 40, false);
  const float withCoin = r.MeasureText({{"100", ""}, {"", "coin.svg"}}, 40, false);
  EXPECT_GT(withCoin - plain, 40);
  EXPECT_LT(withCoin - plain, 40 * 1.3f);

  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("");
    label.runs = {{"", "coin.svg"}};
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  const Rgb centre = frame.AtDesign({640, 360});
  EXPECT_GT(centre.r, 120);
  EXPECT_GT(centre.r, centre.b + 60) << "the coin's gold";
}

TEST_F(SdlTextTest, VerticalGradientRunsFromTopColourToBottomColour) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("HHHH");
    label.fontSize = 80;
    label.size = {600, 120};
    label.top = {1, 0, 0, 1};
    label.bottom = {0, 0, 1, 1};
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  const Extent e = LitExtent(frame);
  ASSERT_GT(e.bottom - e.top, 30);
  auto average = [&](int y0, int y1) {
    Rgb sum;
    for (int y = y0; y < y1; ++y) {
      for (int x = e.left; x <= e.right; ++x) {
        const Rgb p = frame.Pixel(x, y);
        sum.r += p.r, sum.b += p.b;
      }
    }
    return sum;
  };
  const int third = (e.bottom - e.top) / 3;
  const Rgb upper = average(e.top, e.top + third), lower = average(e.bottom - third, e.bottom);
  EXPECT_GT(upper.r, upper.b * 2);
  EXPECT_GT(lower.b, lower.r * 2);
}

TEST_F(SdlTextTest, OutlineDrawsAroundTheGlyphs) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("O");
    label.fontSize = 80;
    label.size = {200, 120};
    label.top = label.bottom = {1, 1, 1, 1};
    label.outline = {0, 1, 0, 1};
    label.outlineWidth = 3;
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  int green = 0, white = 0;
  for (int y = 300; y < 420; ++y) {
    for (int x = 540; x < 740; ++x) {
      const Rgb p = frame.Pixel(x, y);
      if (p.g > 200 && p.r < 60) ++green;
      if (p.IsWhite()) ++white;
    }
  }
  EXPECT_GT(green, 200);
  EXPECT_GT(white, 200);
}

struct AlignCase {
  const char* name;
  TextAlign align;
  int expectedLeftMin, expectedLeftMax, expectedRightMin, expectedRightMax;
};

class SdlTextAlign : public SdlTextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(SdlTextAlign, AlignmentPlacesTheLineInItsBox) {
  const AlignCase& c = GetParam();
  DrawFrame(*backend, kBlack, [&](Renderer& renderer) {
    TextDraw label = Label("WIN", {640, 360}, {600, 80});  // box x 340..940
    label.align = c.align;
    renderer.DrawText(label);
  });
  const Extent e = LitExtent(Capture(*backend));
  EXPECT_GE(e.left, c.expectedLeftMin);
  EXPECT_LE(e.left, c.expectedLeftMax);
  EXPECT_GE(e.right, c.expectedRightMin);
  EXPECT_LE(e.right, c.expectedRightMax);
  // Centred vertically: equal room above and below (rows 320..400).
  EXPECT_NEAR((e.top + e.bottom) / 2.0, 360, 8);
}

INSTANTIATE_TEST_SUITE_P(Alignments, SdlTextAlign,
                         ::testing::Values(AlignCase{"Left", TextAlign::Left, 340, 346, 340, 640},
                                           AlignCase{"Center", TextAlign::Center, 500, 640, 640, 780},
                                           AlignCase{"Right", TextAlign::Right, 640, 940, 930, 940}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlTextTest, RotatedTextTurnsAboutItsPivot) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("IIIIIIII", {640, 360}, {300, 60});
    label.rotationDegrees = 90;
    renderer.DrawText(label);
  });
  const Extent e = LitExtent(Capture(*backend));
  EXPECT_GT(e.bottom - e.top, 2 * (e.right - e.left)) << "a quarter turn makes the line stand up";
}

TEST_F(SdlTextTest, LayoutWidthInDesignUnitsHoldsAtAnyWindowSize) {
  const float small = backend->renderer().MeasureText({{"Free spins: 10", ""}}, 30, false);
  backend.reset();
  backend = MakeTestBackend(2560, 1440);
  ASSERT_NE(backend, nullptr);
  const float large = backend->renderer().MeasureText({{"Free spins: 10", ""}}, 30, false);
  EXPECT_NEAR(large, small, small * 0.05f);

  // Drawn at twice the pixels, not stretched from design size: the ink is twice as wide.
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("Free spins: 10");
    label.fontSize = 30;
    label.align = TextAlign::Left;
    renderer.DrawText(label);
  });
  const Extent e = LitExtent(Capture(*backend));
  EXPECT_NEAR(float(e.right - e.left), large * 2, 16);
}

}  // namespace
}  // namespace reelhall::testing
