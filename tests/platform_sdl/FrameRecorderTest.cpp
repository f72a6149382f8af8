/*
 * Checks that the recorder holds back a screen's draws until Paint hands them on in order, and
 * that it can tell whether the screen just recorded equals the one before. A listing painter
 * stands behind the recorder and turns what reaches it into strings, so the tests compare plain
 * lists. RecordScreen supplies a fixed screen of a clear, an image, a text and a shape, optionally
 * altered by a callback. Frames are delimited by BeginFrame, and RepeatsLastFrame is asked after a
 * screen's draws are in, without painting first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/FrameRecorder.h"

namespace reelhall::testing {
namespace {

using platform::Color;
using platform::FrameRecorder;
using platform::ImageDraw;
using platform::ShapeDraw;
using platform::TextDraw;
using platform::Vec2;

// A painter that writes down what reaches it.
class ListingPainter final : public platform::Renderer {
 public:
  void Clear(Color) override { painted.push_back("clear"); }
  void DrawImage(const ImageDraw& image) override { painted.push_back("image " + image.sprite); }
  // Lists the first run alone, so the two-run label from CountUpLabel shows as "text 12,500". A
  // text without runs would make at(0) throw.
  void DrawText(const TextDraw& text) override { painted.push_back("text " + text.runs.at(0).text); }
  // The point count stands for the whole shape: the two points of PayLine give "shape 2".
  void DrawShape(const ShapeDraw& shape) override { painted.push_back("shape " + std::to_string(shape.points.size())); }
  // These fixed answers are easy to recognise: font size 10 measures 20 wide here, which a
  // recorder measuring for itself would hardly return.
  float MeasureText(const std::vector<platform::TextRun>&, float fontSize, bool) override { return fontSize * 2; }
  platform::TextBlockSize MeasureTextBlock(const TextDraw&) override { return {1, 2, 3}; }
  Vec2 SpriteNativeSize(const std::string&) override { return {7, 9}; }

  std::vector<std::string> painted;
};

ImageDraw CowPicture() {
  ImageDraw image;
  image.sprite = "art/farm/cow.svg";
  image.position = {400, 300};
  image.size = {160, 160};
  return image;
}

// One run of words and one of an inline sprite, so that a change can reach runs[0].text and
// runs[1].sprite separately.
TextDraw CountUpLabel() {
  TextDraw text;
  text.runs = {{"12,500", ""}, {"", "art/ui/coin.svg"}};
  text.position = {640, 50};
  text.size = {200, 40};
  return text;
}

ShapeDraw PayLine() {
  ShapeDraw shape;
  shape.points = {{0, 0}, {100, 100}};
  return shape;
}

// A screen of each kind of draw, with `change` applied to it.
void RecordScreen(FrameRecorder& recorder, const std::function<void(ImageDraw&, TextDraw&, ShapeDraw&)>& change = {}) {
  // The draws are built anew on each call, so a change made for one screen does not leak into the
  // next.
  ImageDraw image = CowPicture();
  TextDraw text = CountUpLabel();
  ShapeDraw shape = PayLine();
  // An empty std::function tests false and would throw if called, so the default argument leaves
  // the draws as they are.
  if (change) change(image, text, shape);
  recorder.BeginFrame();
  recorder.Clear({0, 0, 0, 1});
  recorder.DrawImage(image);
  recorder.DrawText(text);
  recorder.DrawShape(shape);
}

TEST(FrameRecorder, KeepsTheDrawsUntilPaintedAndPaintsThemInOrder) {
  ListingPainter painter;
  FrameRecorder recorder(painter);
  RecordScreen(recorder);
  EXPECT_TRUE(painter.painted.empty()) << "recording paints nothing";
  recorder.Paint();
  EXPECT_EQ(painter.painted,
            (std::vector<std::string>{"clear", "image art/farm/cow.svg", "text 12,500", "shape 2"}));
}

TEST(FrameRecorder, MeasurementsComeFromThePainter) {
  ListingPainter painter;
  FrameRecorder recorder(painter);
  EXPECT_EQ(recorder.MeasureText({{"W", ""}}, 10, false), 20);
  EXPECT_EQ(recorder.MeasureTextBlock(CountUpLabel()).lines, 3);
  // The expected values 20, 3 and 7 by 9 are the ones ListingPainter hard-codes, so a match shows
  // the question was passed through.
  EXPECT_EQ(recorder.SpriteNativeSize("art/farm/cow.svg"), (Vec2{7, 9}));
}

TEST(FrameRecorder, TheSameScreenAgainRepeatsTheLastFrame) {
  ListingPainter painter;
  FrameRecorder recorder(painter);
  RecordScreen(recorder);
  EXPECT_FALSE(recorder.RepeatsLastFrame()) << "the first screen follows no frame";
  RecordScreen(recorder);
  EXPECT_TRUE(recorder.RepeatsLastFrame());
  // The third screen is compared with a frame that was itself a repeat, so repeating must not
  // disturb what is remembered.
  RecordScreen(recorder);
  EXPECT_TRUE(recorder.RepeatsLastFrame());
}

// Any one thing that moves, fades, turns or changes its words makes a new frame.
TEST(FrameRecorder, EveryPartOfADrawCounts) {
  struct Case {
    const char* what;
    std::function<void(ImageDraw&, TextDraw&, ShapeDraw&)> change;
  };
  // Each case alters one aspect of one draw. The steps are kept small where a coarse comparison
  // could miss them, such as 0.01 units of position or an alpha of 0.99.
  const std::vector<Case> cases = {
      {"an image a hundredth of a unit along", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.position.x += 0.01f; }},
      {"an image grown", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.size.y += 1; }},
      {"another sprite", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.sprite = "art/farm/pig.svg"; }},
      {"an image fading", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.color.a = 0.99f; }},
      {"an image turning", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.rotationDegrees = 1; }},
      {"a pivot", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.pivot = {0, 0}; }},
      {"a bar filling", [](ImageDraw& i, TextDraw&, ShapeDraw&) {
         // The method is set together with the amount, so the case describes a half-filled bar and
         // not an amount without a fill direction.
         i.fill = platform::FillMethod::Horizontal;
         i.fillAmount = 0.5f;
       }},
      {"a shine moving", [](ImageDraw& i, TextDraw&, ShapeDraw&) {
         i.material = "shine";
         i.materialParams[0] = 0.3f;
       }},
      {"a clip", [](ImageDraw& i, TextDraw&, ShapeDraw&) { i.clip = platform::ClipRect{{0, 0}, {10, 10}}; }},
      {"a count-up", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.runs[0].text = "12,501"; }},
      {"an inline sprite", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.runs[1].sprite = "art/ui/star.svg"; }},
      {"a text colour", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.bottom = Color{1, 0, 0, 1}; }},
      {"a text outline", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.outlineWidth = 2; }},
      {"a text wrapping", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.wordWrap = true; }},
      {"a font size", [](ImageDraw&, TextDraw& t, ShapeDraw&) { t.fontSize = 25; }},
      {"a line point", [](ImageDraw&, TextDraw&, ShapeDraw& s) { s.points[1].y = 101; }},
      {"a line width", [](ImageDraw&, TextDraw&, ShapeDraw& s) { s.width = 5; }},
      {"a line closing", [](ImageDraw&, TextDraw&, ShapeDraw& s) { s.closed = true; }},
  };
  for (const Case& c : cases) {
    // A new recorder for each case keeps the last frame of one case from being the frame the next
    // is compared with.
    ListingPainter painter;
    FrameRecorder recorder(painter);
    RecordScreen(recorder);
    RecordScreen(recorder, c.change);
    EXPECT_FALSE(recorder.RepeatsLastFrame()) << c.what;
    // The unchanged screen now follows the changed one. It equals the first frame but not the
    // second, so this fails if the recorder compares with anything but the frame directly before.
    RecordScreen(recorder);
    EXPECT_FALSE(recorder.RepeatsLastFrame()) << c.what << ", changed back";
  }
}

TEST(FrameRecorder, OrderAndCountOfDrawsCount) {
  ListingPainter painter;
  FrameRecorder recorder(painter);
  RecordScreen(recorder);
  recorder.BeginFrame();  // the same draws, text before image
  recorder.Clear({0, 0, 0, 1});
  recorder.DrawText(CountUpLabel());
  recorder.DrawImage(CowPicture());
  recorder.DrawShape(PayLine());
  EXPECT_FALSE(recorder.RepeatsLastFrame()) << "another order";
  RecordScreen(recorder);
  // Up to here the frame would count as a repeat. The image that follows makes it five calls
  // against four with the first four equal, so comparing just the shared beginning would not be
  // enough.
  RecordScreen(recorder);  // the screen and one draw more
  recorder.DrawImage(CowPicture());
  EXPECT_FALSE(recorder.RepeatsLastFrame()) << "one draw more";
}

}  // namespace
}  // namespace reelhall::testing
