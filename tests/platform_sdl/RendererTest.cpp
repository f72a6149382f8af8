/*
 * Draws small scenes through the SDL renderer and checks the pixels that come out. A test records
 * its draws in DrawFrame, which also ends the frame, and then reads the result back with Capture.
 * Draws use design coordinates with y growing upward, while Capture::Pixel takes window pixels
 * with row 0 at the top. In the default 1280 by 720 window one design unit is one pixel, so design
 * y becomes row 720 - y. Other tests look past the pixels at the error log and the texture cache.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/base/Log.h"

namespace reelhall::testing {
namespace {

using platform::Color;
using platform::FillMethod;
using platform::ImageDraw;
using platform::Renderer;
using platform::ShapeDraw;
using platform::Vec2;


// The pivot keeps its default, the middle of the picture, so a 100 by 100 square at (640, 360)
// covers x 590..690 and y 310..410. Tests that want corner coordinates set the pivot to {0, 0}.
ImageDraw Square(Vec2 position, Vec2 size = {100, 100}) {
  ImageDraw image;
  image.sprite = "white_square.svg";
  image.position = position;
  image.size = size;
  return image;
}

class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = MakeTestBackend();
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests can
    // dereference backend without checking it.
    ASSERT_NE(backend, nullptr);
  }
  std::unique_ptr<platform::SdlBackend> backend;
};

TEST_F(SdlRendererTest, ImageLandsWhereItsPivotIsWithYGrowingUpward) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    ImageDraw image = Square({400, 300}, {50, 50});
    image.pivot = {0, 0};  // bottom-left corner at (400, 300)
    r.DrawImage(image);
  });
  const Capture frame(*backend);
  // Design y 300..350 is window rows 370..420.
  EXPECT_TRUE(frame.Pixel(425, 395).IsWhite());
  // This point lies two pixels in from the bottom-left corner at column 400, row 420. The black
  // checks below sit two pixels outside the four edges, so a shift of a few pixels in either
  // direction is caught.
  EXPECT_TRUE(frame.Pixel(402, 418).IsWhite());
  EXPECT_TRUE(frame.Pixel(425, 325).IsBlack()) << "drawn without flipping y";
  EXPECT_TRUE(frame.Pixel(398, 395).IsBlack());
  EXPECT_TRUE(frame.Pixel(452, 395).IsBlack());
  EXPECT_TRUE(frame.Pixel(425, 422).IsBlack());
  EXPECT_TRUE(frame.Pixel(425, 368).IsBlack());
}

TEST_F(SdlRendererTest, ClippedDrawsLeaveNoPixelsOutsideTheirClipAndLaterDrawsAreNotClipped) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    ImageDraw clipped = Square({400, 300}, {100, 100});
    clipped.pivot = {0, 0};  // design x 400..500, y 300..400
    // A clip is given by its lower and upper corners, not by a corner and a size. It keeps x
    // 420..500 and y 300..350, which cuts off the left fifth and the upper half of the square.
    clipped.clip = platform::ClipRect{{420, 300}, {500, 350}};
    r.DrawImage(clipped);
    // This draw carries no clip and lies outside the previous one, so it would vanish if the clip
    // stayed set on the renderer.
    ImageDraw whole = Square({700, 300}, {50, 50});
    whole.pivot = {0, 0};
    r.DrawImage(whole);
  });
  const Capture frame(*backend);
  // Design y 300..350 is window rows 370..420; y 350..400 is rows 320..370.
  EXPECT_TRUE(frame.Pixel(460, 395).IsWhite()) << "inside the clip";
  EXPECT_TRUE(frame.Pixel(410, 395).IsBlack()) << "left of the clip";
  EXPECT_TRUE(frame.Pixel(460, 340).IsBlack()) << "above the clip";
  EXPECT_TRUE(frame.Pixel(725, 395).IsWhite()) << "a draw without a clip shows whole";
}

// One blend to check: the white square, multiplied by tint, is laid over clear. With alpha a, a
// channel ends as tint * a + clear * (1 - a). Half blue over white thus keeps about 127 of red and
// green and the full 255 of blue.
struct TintCase {
  const char* name;
  Color clear;
  Color tint;
  Rgb expected;
};

class SdlRendererTint : public SdlRendererTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SdlRendererTint, TintAndAlphaMultiplyThePicture) {
  const TintCase& c = GetParam();
  DrawFrame(*backend, c.clear, [&](Renderer& r) {
    ImageDraw image = Square({640, 360});
    image.color = c.tint;
    r.DrawImage(image);
  });
  const Rgb pixel = Capture(*backend).AtDesign({640, 360});
  // The margin of 3 out of 255 absorbs rounding in the blend and in the rasterised sprite.
  EXPECT_NEAR(pixel.r, c.expected.r, 3);
  EXPECT_NEAR(pixel.g, c.expected.g, 3);
  EXPECT_NEAR(pixel.b, c.expected.b, 3);
}

INSTANTIATE_TEST_SUITE_P(Tints, SdlRendererTint,
                         ::testing::Values(TintCase{"Red", kBlack, {1, 0, 0, 1}, {255, 0, 0}},
                                           TintCase{"HalfGreenOverBlack", kBlack, {0, 1, 0, 0.5f}, {0, 128, 0}},
                                           TintCase{"HalfBlueOverWhite", kWhite, {0, 0, 1, 0.5f}, {127, 127, 255}},
                                           TintCase{"Invisible", kBlack, {1, 1, 1, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, EmptySpriteDrawsAPlainColouredRectangle) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    ImageDraw rect;
    rect.position = {200, 200};
    rect.size = {40, 40};
    // The hex colour holds red, green and blue from the high byte down, so 0x3366cc must come back
    // as 0x33, 0x66 and 0xcc.
    rect.color = Color::FromHex(0x3366cc);
    r.DrawImage(rect);
  });
  const Capture frame(*backend);
  const Rgb inside = frame.AtDesign({200, 200});
  EXPECT_NEAR(inside.r, 0x33, 2);
  EXPECT_NEAR(inside.g, 0x66, 2);
  EXPECT_NEAR(inside.b, 0xcc, 2);
  // The rectangle reaches 20 units up from its centre, to y 220, so y 225 is just outside it.
  EXPECT_TRUE(frame.AtDesign({200, 225}).IsBlack());
}

TEST_F(SdlRendererTest, RotationTurnsCounterClockwiseAboutThePivot) {
  // Runs the same geometry with and without a sprite, since both kinds of draw have to agree on
  // direction and pivot.
  for (bool plainRectangle : {false, true}) {
    DrawFrame(*backend, kBlack, [&](Renderer& r) {
      ImageDraw bar;
      bar.sprite = plainRectangle ? "" : "red_bar.svg";
      bar.color = plainRectangle ? Color{1, 0, 0, 1} : kWhite;
      bar.position = {640, 360};
      bar.size = {200, 50};
      bar.pivot = {0, 0.5f};  // the bar's left end
      bar.rotationDegrees = 90;
      r.DrawImage(bar);
    });
    const Capture frame(*backend);
    SCOPED_TRACE(plainRectangle ? "plain rectangle" : "sprite");
    // Turned left about its left end, the bar covers y 360..560 at x 615..665. A clockwise turn
    // would light (640, 220) instead, and an unturned bar would light (780, 360).
    EXPECT_GT(frame.AtDesign({640, 500}).r, 200) << "a quarter turn left points the bar up";
    EXPECT_TRUE(frame.AtDesign({640, 220}).IsBlack());
    EXPECT_TRUE(frame.AtDesign({780, 360}).IsBlack());
  }
}

// One way of cutting a picture, with sample points given as fractions of it so that the cases do
// not depend on where it is drawn.
struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  std::vector<Vec2> lit;   // points of the picture (0..1, y up) that show
  std::vector<Vec2> dark;  // points that are cut away
};

class SdlRendererFill : public SdlRendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SdlRendererFill, FillAmountCutsThePicture) {
  const FillCase& c = GetParam();
  const Vec2 corner{500, 200}, size{200, 200};
  DrawFrame(*backend, kBlack, [&](Renderer& r) {
    ImageDraw image = Square(corner, size);
    image.pivot = {0, 0};
    image.fill = c.method;
    image.fillAmount = c.amount;
    r.DrawImage(image);
  });
  const Capture frame(*backend);
  // Maps a fraction of the picture to design space: {0.75, 0.75} becomes (500 + 150, 200 + 150) =
  // (650, 350).
  auto at = [&](Vec2 uv) { return frame.AtDesign({corner.x + uv.x * size.x, corner.y + uv.y * size.y}); };
  for (Vec2 uv : c.lit) EXPECT_TRUE(at(uv).IsWhite()) << "at " << uv.x << ", " << uv.y;
  for (Vec2 uv : c.dark) EXPECT_TRUE(at(uv).IsBlack()) << "at " << uv.x << ", " << uv.y;
}

// The middles of the four quarters, well away from the cuts at a half or a quarter turn, so
// smoothed edges do not blur the result.
const Vec2 kTopLeft{0.25f, 0.75f}, kTopRight{0.75f, 0.75f}, kBottomLeft{0.25f, 0.25f}, kBottomRight{0.75f, 0.25f};

// Radial fills open clockwise from twelve o'clock: a quarter shows the top right alone, and three
// quarters leave just the top left dark. The full circle is also sampled at {0.02, 0.98}, since a
// fan that reached only as far as the edges' middles would miss the corners. An amount of 3 has to
// behave like 1.
INSTANTIATE_TEST_SUITE_P(
    Fills, SdlRendererFill,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft", FillMethod::Horizontal, 0.5f, {kTopLeft, kBottomLeft}, {kTopRight, kBottomRight}},
        FillCase{"VerticalFromTheBottom", FillMethod::Vertical, 0.5f, {kBottomLeft, kBottomRight}, {kTopLeft, kTopRight}},
        FillCase{"RadialQuarterFromTwelveClockwise", FillMethod::Radial360, 0.25f, {kTopRight},
                 {kTopLeft, kBottomLeft, kBottomRight}},
        FillCase{"RadialThreeQuarters", FillMethod::Radial360, 0.75f, {kTopRight, kBottomRight, kBottomLeft}, {kTopLeft}},
        FillCase{"RadialFull", FillMethod::Radial360, 1.0f, {kTopLeft, kTopRight, kBottomLeft, kBottomRight, {0.02f, 0.98f}}, {}},
        FillCase{"EmptyDrawsNothing", FillMethod::Horizontal, 0.0f, {}, {kTopLeft, kBottomRight}},
        FillCase{"AmountAboveOneIsFull", FillMethod::Vertical, 3.0f, {kTopLeft, kBottomRight}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, ShineBrightensOnlyTheBandItCrosses) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    ImageDraw image = Square({640, 360}, {200, 200});
    // Half grey leaves room to get brighter; on a white square the band could not be told from the
    // rest.
    image.color = {0.5f, 0.5f, 0.5f, 1};
    image.material = "shine";
    image.materialParams[0] = 0.5f;  // band in the middle
    image.materialParams[1] = 0.2f;
    r.DrawImage(image);
  });
  const Capture frame(*backend);
  // The square covers x 540..740, so x 640 is in the middle of the band and x 560 is a tenth of
  // the way in, outside it. There the plain tint of 0.5 * 255, about 128, must remain.
  EXPECT_GT(frame.AtDesign({640, 360}).r, frame.AtDesign({560, 360}).r + 40);
  EXPECT_NEAR(frame.AtDesign({560, 360}).r, 128, 3);
}

TEST_F(SdlRendererTest, MissingOrBrokenSpriteIsLoggedOnceAndDrawsNothing) {
  std::vector<std::string> errors;
  // Gathers lines at Error level while the sink is in scope; other levels are passed over so that
  // they do not upset the count.
  platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::Error) errors.emplace_back(line);
  });
  // Three frames with two bad sprites make six attempts to draw, yet two errors are expected
  // below: one for the missing file and one for the unreadable one.
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrame(*backend, kBlack, [](Renderer& r) {
      ImageDraw missing = Square({300, 300});
      missing.sprite = "art/no_such_sprite.svg";
      r.DrawImage(missing);
      ImageDraw broken = Square({900, 300});
      broken.sprite = "broken.svg";
      r.DrawImage(broken);
    });
  }
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("art/no_such_sprite.svg"), std::string::npos);
  EXPECT_NE(errors[1].find("broken.svg"), std::string::npos);
  const Capture frame(*backend);
  EXPECT_EQ(frame.LitPixels(0, 0, frame.width(), frame.height()), 0);
  // Measuring goes through the same failed sprite by another call. It must return a default size
  // and stay quiet, as the next check on the count confirms.
  EXPECT_EQ(backend->renderer().SpriteNativeSize("art/no_such_sprite.svg"), (Vec2{}));
  EXPECT_EQ(errors.size(), 2u) << "asking again does not log again";
}

TEST_F(SdlRendererTest, NativeSizeComesFromTheSvgOrThePngPixels) {
  TempFolder folder;
  const auto png = folder.path() / "pixels.png";
  {
    platform::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    // A null rectangle fills the whole surface, so the file is solid opaque red.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), png.string().c_str()), 0);
  }
  platform::Renderer& r = backend->renderer();
  EXPECT_EQ(r.SpriteNativeSize("white_square.svg"), (Vec2{100, 100}));
  EXPECT_EQ(r.SpriteNativeSize("red_bar.svg"), (Vec2{200, 50}));
  EXPECT_EQ(r.SpriteNativeSize("coin.svg"), (Vec2{64, 64}));
  EXPECT_EQ(r.SpriteNativeSize(png.string()), (Vec2{30, 20}));

  // The PNG draws too, scaled to its drawn size.
  DrawFrame(*backend, kBlack, [&](Renderer& renderer) {
    // Drawn at three times its native 30 by 20, the picture covers x 595..685 and y 330..390. The
    // lit point (680, 385) is 5 units inside the corner and would be black at native size; x 690
    // is 5 units outside.
    ImageDraw image;
    image.sprite = png.string();
    image.position = {640, 360};
    image.size = {90, 60};
    renderer.DrawImage(image);
  });
  const Capture frame(*backend);
  EXPECT_GT(frame.AtDesign({680, 385}).r, 240);
  EXPECT_TRUE(frame.AtDesign({690, 360}).IsBlack());
}

TEST_F(SdlRendererTest, StillPictureGetsARasterOfExactlyItsDrawnSize) {
  auto& textures = RendererOf(*backend).textures();
  // The cache is looked at only after the last of three equal frames, so the test does not fix on
  // which of them the exact raster is made.
  for (int frame = 0; frame < 3; ++frame) {
    DrawFrame(*backend, kBlack, [](Renderer& r) { r.DrawImage(Square({640, 360}, {170, 150})); });
  }
  // The key joins the sprite name and the raster's pixel size. A renamed key format breaks this
  // lookup even when the drawing is right.
  const platform::CachedTexture* exact = textures.Find("white_square.svg@170x150");
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->width, 170);
  EXPECT_EQ(exact->height, 150);
  const Capture frame(*backend);
  // Half the size is 85 by 75, so the first two points are one pixel inside opposite corners, and
  // the last two are two pixels beyond an edge.
  EXPECT_TRUE(frame.Pixel(640 - 84, 360 - 74).IsWhite());
  EXPECT_TRUE(frame.Pixel(640 + 84, 360 + 74).IsWhite());
  EXPECT_TRUE(frame.Pixel(640 - 87, 360).IsBlack());
  EXPECT_TRUE(frame.Pixel(640, 360 + 77).IsBlack());
}

TEST_F(SdlRendererTest, ThickLineAndFilledPolygonCoverTheirShapes) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    ShapeDraw line;
    line.points = {{100, 100}, {500, 100}, {500, 300}};
    line.color = {0, 1, 0, 1};
    // The width is centred on the line: 10 units around y 100 cover 95..105, which is why y 110
    // must be black.
    line.width = 10;
    r.DrawShape(line);
    ShapeDraw ell;  // an L, concave
    // The point (950, 250) lies inside the bounding box of these corners but outside the L.
    // Filling it as a convex fan would spill into that notch.
    ell.points = {{800, 100}, {1000, 100}, {1000, 150}, {850, 150}, {850, 300}, {800, 300}};
    ell.color = {0, 0, 1, 1};
    // Width 0 asks for a filled polygon where a positive width draws a line along the points.
    ell.width = 0;
    r.DrawShape(ell);
  });
  const Capture frame(*backend);
  EXPECT_GT(frame.AtDesign({300, 100}).g, 240);
  EXPECT_GT(frame.AtDesign({500, 200}).g, 240);
  EXPECT_TRUE(frame.AtDesign({300, 110}).IsBlack());
  EXPECT_GT(frame.AtDesign({825, 280}).b, 240);
  EXPECT_GT(frame.AtDesign({980, 120}).b, 240);
  EXPECT_TRUE(frame.AtDesign({950, 250}).IsBlack()) << "the notch of the L stays empty";
}

TEST_F(SdlRendererTest, NonFiniteOrEmptyDrawsAreSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // A valid label that serves as the base for the broken one, so its position is the one thing
  // wrong when it is drawn.
  platform::TextDraw text;
  text.runs = {{"label", ""}};
  text.position = {640, 360};
  text.size = {100, 100};
  DrawFrame(*backend, kBlack, [&](Renderer& r) {
    // Covers not-a-number, infinite, zero and negative sizes. A check such as size <= 0 alone
    // would let a NaN through, because every ordered comparison with NaN is false.
    for (Vec2 size : {Vec2{nan, 10}, Vec2{10, inf}, Vec2{0, 10}, Vec2{-5, 10}}) r.DrawImage(Square({640, 360}, size));
    r.DrawImage(Square({nan, 360}));
    r.DrawShape(ShapeDraw{});
    platform::TextDraw lost = text;
    lost.position = {nan, 360};
    r.DrawText(lost);
  });
  EXPECT_EQ(Capture(*backend).LitPixels(0, 0, 1280, 720), 0);
}

TEST_F(SdlRendererTest, RunawayFontSizeIsCappedInsteadOfExhaustingMemory) {
  DrawFrame(*backend, kBlack, [](Renderer& r) {
    platform::TextDraw text;
    text.runs = {{"W", ""}};
    text.position = {640, 360};
    text.size = {100, 100};
    text.fontSize = 1e9f;
    r.DrawText(text);
  });
  // Two sides of the cap: the letter still has to leave some ink, and the cached textures must
  // stay below 64 MiB.
  EXPECT_GT(Capture(*backend).LitPixels(0, 0, 1280, 720), 0);
  EXPECT_LT(RendererOf(*backend).textures().bytes(), size_t(64) << 20);
}

TEST_F(SdlRendererTest, AcceleratedRendererDrawsOnTheOffscreenDriverToo) {
#if REELHALL_LEAK_CHECKED
  // Mesa's GL driver, which SDL loads and unloads for this renderer, leaks at unload; the leak
  // checker would blame this test for memory that is not ours.
  GTEST_SKIP() << "the GL driver leaks on unload under the leak checker";
#endif
  // The software backend from SetUp is destroyed first. Assigning directly would create the new
  // one while the old one still existed, and SDL keeps its state per process.
  backend.reset();
  backend = MakeTestBackend(1280, 720, platform::RendererMode::Accelerated);
  ASSERT_NE(backend, nullptr);
  DrawFrame(*backend, kBlack, [](Renderer& r) { r.DrawImage(Square({640, 360})); });
  const Capture frame(*backend);
  EXPECT_TRUE(frame.AtDesign({640, 360}).IsWhite());
  EXPECT_TRUE(frame.AtDesign({640, 500}).IsBlack());
}

}  // namespace
}  // namespace reelhall::testing
