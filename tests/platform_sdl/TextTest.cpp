/*
 * Checks text by the ink it leaves: where it lands, how wide it is, and how its colours, outline,
 * lines and inline sprites come out. Most tests build a Label, draw it in one frame and reduce the
 * captured pixels to an Extent, or to one Extent per line. Measuring calls are compared with each
 * other and with that ink. Since nearly black pixels count as empty, the scenes are drawn on a
 * black clear. Boxes are centred at (640, 360), where design y and window row coincide.
 */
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
using platform::TextBlockSize;
using platform::TextDraw;
using platform::TextRun;
using platform::Vec2;


// The box is centred on position: the default covers x 340..940 and y 320..400, the bounds that
// many expectations below are written in.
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
  // Starts inside out, so the first lit pixel sets both ends through min and max. A right of -1
  // afterwards means that nothing was lit.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// The bounds are inclusive. A black frame returns the starting values unchanged, so its left is
// far greater than its right.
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

// Horizontal bands of lit rows with the columns their ink spans: one band per drawn line.
std::vector<Extent> LitBands(const Capture& frame) {
  // Scans from the top, so bands[0] is the upper line. Lit rows 330..360 and 377..407 give two
  // bands, because the dark rows between them close the first. Lines whose ink touched or
  // overlapped would merge into one, and so a glyph with a detached dot can add a band if nothing
  // else lights the rows between.
  std::vector<Extent> bands;
  bool inBand = false;
  for (int y = 0; y < frame.height(); ++y) {
    Extent row;
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.Pixel(x, y).IsBlack()) continue;
      row.left = std::min(row.left, x), row.right = std::max(row.right, x);
    }
    // A dark row ends the current band, if there is one, and the next lit row opens a new one.
    if (row.right < 0) {
      inBand = false;
      continue;
    }
    if (!inBand) bands.push_back({row.left, row.right, y, y});
    // Taken after the push_back, which may move the vector's storage. The list cannot be empty
    // here, because a lit row outside a band has just added one.
    Extent& band = bands.back();
    band.left = std::min(band.left, row.left), band.right = std::max(band.right, row.right);
    band.bottom = y;
    inBand = true;
  }
  return bands;
}

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = MakeTestBackend();
    // Fails the test before its body runs, so the bodies use backend unchecked.
    ASSERT_NE(backend, nullptr);
  }
  std::unique_ptr<platform::SdlBackend> backend;
};

TEST_F(SdlTextTest, TextDrawsInsideItsBoxAndNowhereElse) {
  DrawFrame(*backend, kBlack, [](Renderer& r) { r.DrawText(Label("Spin to win", {640, 360}, {600, 80})); });
  const Capture frame(*backend);
  // Box: x 340..940, design y 320..400 = rows 320..400.
  EXPECT_GT(frame.LitPixels(340, 320, 600, 80), 500);
  // The count for the whole frame equals the count for the box, so no lit pixel lies outside it.
  // The check above keeps this from passing on a blank frame.
  EXPECT_EQ(frame.LitPixels(0, 0, frame.width(), frame.height()), frame.LitPixels(340, 320, 600, 80));
}

TEST_F(SdlTextTest, MeasuredWidthGrowsWithTheTextAndMatchesTheDrawing) {
  Renderer& r = backend->renderer();
  const float short_ = r.MeasureText({{"Bet", ""}}, 40, false);
  const float long_ = r.MeasureText({{"Bet 1,000,000", ""}}, 40, false);
  EXPECT_GT(short_, 0);
  EXPECT_GT(long_, short_);
  // Twice the font size should give about twice the width; 1.8 leaves room for glyph widths that
  // do not scale exactly.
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
  // The measured width is in design units and the ink in pixels. They can be compared directly
  // because this window shows one unit as one pixel.
  EXPECT_NEAR(float(e.right - 340), long_, 8);
}

TEST_F(SdlTextTest, InlineSpriteTakesALineHeightSquare) {
  Renderer& r = backend->renderer();
  const float plain = r.MeasureText({{"100", ""}}, 40, false);
  const float withCoin = r.MeasureText({{"100", ""}, {"", "coin.svg"}}, 40, false);
  // The difference is the sprite's own advance: more than the font size of 40 but under 52, in
  // keeping with a square as high as the line.
  EXPECT_GT(withCoin - plain, 40);
  EXPECT_LT(withCoin - plain, 40 * 1.3f);

  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("");
    label.runs = {{"", "coin.svg"}};
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  // The coin is the whole text, and centring puts it on the middle of the box.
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
  // At least 31 rows of ink are needed for the thirds below to hold 10 rows or more.
  ASSERT_GT(e.bottom - e.top, 30);
  // Returns sums of red and blue, not divided by the number of pixels. Both channels are summed
  // over the same pixels, so their ratio is the same as that of the averages. Green is left at 0.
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
  // The middle third is left out, because red and blue mix there in similar parts.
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
  // Scans just the label's box, x 540..740 and rows 300..420.
  for (int y = 300; y < 420; ++y) {
    for (int x = 540; x < 740; ++x) {
      const Rgb p = frame.Pixel(x, y);
      // White ink is bright in green too, so low red is what marks the outline. Smoothed pixels
      // between the two colours may count as neither.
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
  // Inclusive ranges of window columns for the first and last lit column. They are ranges because
  // the ink width depends on the font.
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

// Left allows 6 pixels of side bearing at column 340, and Right allows 10 at column 940. Center
// requires ink on both sides of column 640 with clear room at either end.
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
  // Unturned, eight letters in a row are much wider than high, so this ratio can come about only
  // through the turn.
  EXPECT_GT(e.bottom - e.top, 2 * (e.right - e.left)) << "a quarter turn makes the line stand up";
}

TEST_F(SdlTextTest, LayoutWidthInDesignUnitsHoldsAtAnyWindowSize) {
  const float small = backend->renderer().MeasureText({{"Free spins: 10", ""}}, 30, false);
  // Releases the first window before the second is made, so two backends never share SDL's
  // process-wide state.
  backend.reset();
  backend = MakeTestBackend(2560, 1440);
  ASSERT_NE(backend, nullptr);
  const float large = backend->renderer().MeasureText({{"Free spins: 10", ""}}, 30, false);
  // The window has twice the pixels per unit, yet a width in design units should barely change.
  // The 5 percent covers glyph metrics that differ between the two raster sizes.
  EXPECT_NEAR(large, small, small * 0.05f);

  // Drawn at twice the pixels, not stretched from design size: the ink is twice as wide.
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("Free spins: 10");
    label.fontSize = 30;
    label.align = TextAlign::Left;
    renderer.DrawText(label);
  });
  const Extent e = LitExtent(Capture(*backend));
  // Two pixels per design unit make the ink about large * 2 pixels wide, less a little room at
  // either end of the text.
  EXPECT_NEAR(float(e.right - e.left), large * 2, 16);
}

TEST_F(SdlTextTest, TwoLinesDrawInTwoBandsCentredAsABlock) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) { renderer.DrawText(Label("WIN\nWIN", {640, 360}, {600, 200})); });
  const std::vector<Extent> bands = LitBands(Capture(*backend));
  ASSERT_EQ(bands.size(), 2u);
  // Font size 40: DejaVu's line height is about 47 pixels.
  const float firstCentre = (bands[0].top + bands[0].bottom) / 2.0f, secondCentre = (bands[1].top + bands[1].bottom) / 2.0f;
  EXPECT_NEAR(secondCentre - firstCentre, 47, 4);
  // The mean of the two line centres is the centre of the block, which belongs at row 360. Placing
  // the first line there would put the mean about 23 rows too low.
  EXPECT_NEAR((firstCentre + secondCentre) / 2, 360, 6) << "the block sits in the middle of the box";
  EXPECT_NEAR(bands[0].left, bands[1].left, 1);
  EXPECT_NEAR(bands[0].right, bands[1].right, 1);
}

TEST_F(SdlTextTest, LineBreakItselfDrawsNothing) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) { renderer.DrawText(Label("\n")); });
  EXPECT_EQ(Capture(*backend).LitPixels(0, 0, 1280, 720), 0) << "no box glyph for the break";

  DrawFrame(*backend, kBlack, [](Renderer& renderer) { renderer.DrawText(Label("WIN")); });
  // Serves as the reference for the label with a trailing break: the columns must stay the same
  // while the rows move.
  const Extent alone = LitExtent(Capture(*backend));
  DrawFrame(*backend, kBlack, [](Renderer& renderer) { renderer.DrawText(Label("WIN\n")); });
  const std::vector<Extent> bands = LitBands(Capture(*backend));
  ASSERT_EQ(bands.size(), 1u) << "the empty second line draws nothing";
  EXPECT_EQ(bands[0].left, alone.left);
  EXPECT_EQ(bands[0].right, alone.right);
  // Rows count downward, so a smaller bottom is higher up. The empty line still takes its height,
  // and centring a block of two lines lifts the first by about half a line.
  EXPECT_LT(bands[0].bottom, alone.bottom) << "moved up to make room for the empty line";
}

// A label scaled down to nothing (a pop-up closed to scale 0, or the first frames of its
// grow) leaves no speck of one-pixel glyphs behind; from a pixel on it draws.
TEST_F(SdlTextTest, TextBelowAPixelHighDrawsNothing) {
  // With one pixel per unit these sizes are also the heights in pixels, all below one, including
  // an exact zero.
  for (const float fontSize : {0.0f, 0.2f, 0.45f}) {
    SCOPED_TRACE(fontSize);
    DrawFrame(*backend, kBlack, [fontSize](Renderer& renderer) {
      // The box has no size either, as when a whole pop-up is scaled to nothing.
      TextDraw label = Label("Sound Settings Contact us", {640, 360}, {0, 0});
      label.fontSize = fontSize;
      // Without an outline, any lit pixel would have to come from the glyphs themselves.
      label.outlineWidth = 0;
      renderer.DrawText(label);
    });
    EXPECT_EQ(Capture(*backend).LitPixels(0, 0, 1280, 720), 0);
  }
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("WIN");
    // The counterpart: small but readable text must not be dropped along with the invisible sizes.
    label.fontSize = 8;
    renderer.DrawText(label);
  });
  EXPECT_GT(Capture(*backend).LitPixels(0, 0, 1280, 720), 0);
}

struct LinesAlignCase {
  const char* name;
  TextAlign align;
};

class SdlTextLinesAlign : public SdlTextTest, public ::testing::WithParamInterface<LinesAlignCase> {};

TEST_P(SdlTextLinesAlign, ShortSecondLineFollowsTheAlignment) {
  DrawFrame(*backend, kBlack, [&](Renderer& renderer) {
    TextDraw label = Label("Mill Spins\nWIN", {640, 360}, {600, 200});  // box x 340..940
    label.align = GetParam().align;
    renderer.DrawText(label);
  });
  const std::vector<Extent> bands = LitBands(Capture(*backend));
  ASSERT_EQ(bands.size(), 2u);
  const Extent &wide = bands[0], &narrow = bands[1];
  // The second line has to be clearly shorter. With lines of similar width, left, centre and right
  // would look alike and the checks below would prove little.
  EXPECT_LT(narrow.right - narrow.left, (wide.right - wide.left) / 2);
  switch (GetParam().align) {
    case TextAlign::Left:
      // The first check compares the lines with each other, the second ties them to the box edge.
      // Lines aligned to one another but shifted as a block would pass only the first.
      EXPECT_NEAR(narrow.left, wide.left, 4);
      EXPECT_NEAR(narrow.left, 340, 6);
      break;
    case TextAlign::Center:
      // Compares midpoints, since the edges of a long and a short centred line differ.
      EXPECT_NEAR((narrow.left + narrow.right) / 2.0, 640, 4);
      EXPECT_NEAR((wide.left + wide.right) / 2.0, 640, 4);
      break;
    case TextAlign::Right:
      // Here the right edges meet, at the box's end at column 940.
      EXPECT_NEAR(narrow.right, wide.right, 4);
      EXPECT_NEAR(narrow.right, 940, 6);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, SdlTextLinesAlign,
                         ::testing::Values(LinesAlignCase{"Left", TextAlign::Left},
                                           LinesAlignCase{"Center", TextAlign::Center},
                                           LinesAlignCase{"Right", TextAlign::Right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlTextTest, EveryLineHasTheWholeGradientAndItsOutline) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("HHHH\nHHHH", {640, 360}, {600, 300});
    label.fontSize = 80;
    label.top = {1, 0, 0, 1};
    label.bottom = {0, 0, 1, 1};
    label.outline = {0, 1, 0, 1};
    label.outlineWidth = 3;
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  const std::vector<Extent> bands = LitBands(frame);
  // Relies on a dark row remaining between the lines despite the 3 unit outlines; otherwise
  // LitBands would return one band.
  ASSERT_EQ(bands.size(), 2u);
  // Sums red and blue over part of one line. The pure green outline adds next to nothing to
  // either, so it does not disturb the comparison.
  auto sumRows = [&](const Extent& band, int y0, int y1) {
    Rgb sum;
    for (int y = y0; y < y1; ++y) {
      for (int x = band.left; x <= band.right; ++x) {
        const Rgb p = frame.Pixel(x, y);
        sum.r += p.r, sum.b += p.b;
      }
    }
    return sum;
  };
  for (const Extent& band : bands) {
    const int third = (band.bottom - band.top) / 3;
    // One gradient stretched over both lines would leave the bottom of the first line still more
    // red than blue, and the top of the second already more blue than red. Checking both ends of
    // each band catches that.
    const Rgb upper = sumRows(band, band.top, band.top + third), lower = sumRows(band, band.bottom - third, band.bottom);
    EXPECT_GT(upper.r, upper.b * 2) << "red at the top of the line from row " << band.top;
    EXPECT_GT(lower.b, lower.r * 2) << "blue at the bottom of the line from row " << band.top;
    int green = 0;
    for (int y = band.top; y <= band.bottom; ++y) {
      for (int x = band.left; x <= band.right; ++x) {
        const Rgb p = frame.Pixel(x, y);
        // Low blue is required as well as low red, because the fill here runs from red to blue.
        if (p.g > 200 && p.r < 60 && p.b < 60) ++green;
      }
    }
    EXPECT_GT(green, 200) << "outlined, line from row " << band.top;
  }
}

TEST_F(SdlTextTest, InlineSpriteDrawsOnTheSecondLine) {
  DrawFrame(*backend, kBlack, [](Renderer& renderer) {
    TextDraw label = Label("");
    label.size = {600, 200};
    // The break ends the first run and the coin is a run of its own, so the line position has to
    // carry over from one run to the next.
    label.runs = {{"Win\n", ""}, {"", "coin.svg"}};
    renderer.DrawText(label);
  });
  const Capture frame(*backend);
  const std::vector<Extent> bands = LitBands(frame);
  ASSERT_EQ(bands.size(), 2u);
  // The coin is alone on the second line, so the middle of that band is the middle of the coin.
  const Rgb coin = frame.Pixel((bands[1].left + bands[1].right) / 2, (bands[1].top + bands[1].bottom) / 2);
  EXPECT_GT(coin.r, 120);
  EXPECT_GT(coin.r, coin.b + 60) << "the coin's gold";
}

TEST_F(SdlTextTest, MeasuredBlockMatchesTheDrawnLines) {
  Renderer& r = backend->renderer();
  // The first line ends in a space before the break and is the shorter of the two, so the block's
  // width must come from the second line alone.
  TextDraw label = Label("Mill \nSpins: 10");
  const TextBlockSize block = r.MeasureTextBlock(label);
  EXPECT_EQ(block.lines, 2);
  EXPECT_FLOAT_EQ(block.width, r.MeasureText({{"Spins: 10", ""}}, 40, false)) << "the widest line";
  // MeasureText gives the widest line for text with breaks, not the sum of the lines, and so
  // agrees with the block.
  EXPECT_FLOAT_EQ(r.MeasureText(label.runs, 40, false), block.width);
  EXPECT_NEAR(block.height, 2 * 47, 4);
  label.runs.clear();
  // No runs means no lines at all, whereas a label with a lone break still has height.
  EXPECT_EQ(r.MeasureTextBlock(label).lines, 0);
}

TEST_F(SdlTextTest, WrappedTextBreaksToStayInsideItsBox) {
  TextDraw label = Label("Free spins won today", {640, 360}, {260, 200});  // box x 510..770
  label.wordWrap = true;
  // The measured line count has to agree with the bands drawn below, so that layout done from the
  // measurement fits the picture.
  EXPECT_EQ(backend->renderer().MeasureTextBlock(label).lines, 2);
  DrawFrame(*backend, kBlack, [&](Renderer& renderer) { renderer.DrawText(label); });
  const std::vector<Extent> bands = LitBands(Capture(*backend));
  ASSERT_EQ(bands.size(), 2u);
  for (const Extent& band : bands) {
    EXPECT_GE(band.left, 510);
    EXPECT_LE(band.right, 770);
  }

  label.wordWrap = false;
  DrawFrame(*backend, kBlack, [&](Renderer& renderer) { renderer.DrawText(label); });
  const std::vector<Extent> unwrapped = LitBands(Capture(*backend));
  ASSERT_EQ(unwrapped.size(), 1u) << "without wrapping the line runs past the box";
  // The single line is wider than the 260 unit box. Being centred, it sticks out on both sides, so
  // its ink begins left of column 510.
  EXPECT_LT(unwrapped[0].left, 510);
}

}  // namespace
}  // namespace reelhall::testing
