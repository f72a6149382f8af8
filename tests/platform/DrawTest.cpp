/*
 * Builds small scenes on the headless harness and compares the recorded draws with values worked
 * out by hand. Nodes and components are set up first and a frame is advanced before the draws are
 * read, since the frame turns the node tree into draw records. Two tests need no frame: one asks a
 * Text directly for its runs, the other sizes an image from its sprite. A centred node sits at
 * (640, 360) in these scenes.
 */
#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Particles.h"
#include "platform/RectMask.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/base/Log.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

TEST(Draw, ImagesComeInDrawingOrderWithWorldTransformAndGroupAlpha) {
  Harness harness;
  Node& panel = harness.scene().AddChild("Panel");
  panel.AddComponent<CanvasGroup>().setAlpha(0.5f);
  panel.setLocalScale({2, 2});
  panel.setLocalRotation(90);
  Node& icon = panel.AddChild("Icon");
  icon.setSizeDelta({10, 20});
  // The offset passes through the panel's transform: (5, 0) doubles to (10, 0), the quarter turn
  // makes it (0, 10), and from the panel's centre at (640, 360) that gives (640, 370).
  icon.setAnchoredPosition({5, 0});
  Image& image = icon.AddComponent<Image>("art/coin.svg");
  image.setColor({1, 0, 0, 0.8f});
  image.setFillMethod(FillMethod::Radial360);
  image.setFillAmount(0.25f);
  Node& back = harness.scene().AddChild("Back");
  back.AddComponent<Image>("art/back.svg");
  back.SetAsFirstSibling();
  harness.advanceFrames(1);

  const auto images = harness.draws().images();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].sprite, "art/back.svg");
  const ImageDraw& drawn = images[1];
  EXPECT_NEAR(drawn.position.x, 640, 1e-3);
  EXPECT_NEAR(drawn.position.y, 370, 1e-3);
  EXPECT_NEAR(drawn.size.x, 20, 1e-3);
  EXPECT_NEAR(drawn.size.y, 40, 1e-3);
  EXPECT_NEAR(drawn.rotationDegrees, 90, 1e-3);
  // The image's own alpha times that of the group above it: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(drawn.color.a, 0.4f);
  EXPECT_EQ(drawn.fill, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(drawn.fillAmount, 0.25f);
}

TEST(Draw, RectMaskClipsWhatIsBelowItToTheOverlapOfNestedMasks) {
  Harness harness;
  Node& window = harness.scene().AddChild("Window");
  window.setSizeDelta({200, 100});  // centred: x 540..740, y 310..410
  window.AddComponent<RectMask>();
  window.AddComponent<Image>("art/frame.svg");
  Node& strip = window.AddChild("Strip");
  strip.setSizeDelta({100, 300});
  strip.setAnchoredPosition({80, 0});  // x 670..770: its own mask reaches past the window
  strip.AddComponent<RectMask>();
  strip.AddChild("Symbol").AddComponent<Image>("art/symbol.svg");
  harness.scene().AddChild("Outside").AddComponent<Image>("art/top.svg");
  harness.advanceFrames(1);

  const auto frame = harness.draws().imagesWithSprite("art/frame.svg");
  const auto symbol = harness.draws().imagesWithSprite("art/symbol.svg");
  const auto outside = harness.draws().imagesWithSprite("art/top.svg");
  ASSERT_EQ(frame.size(), 1u);
  ASSERT_EQ(symbol.size(), 1u);
  ASSERT_EQ(outside.size(), 1u);
  EXPECT_FALSE(frame[0].clip.has_value()) << "the masking node's own picture shows whole";
  EXPECT_FALSE(outside[0].clip.has_value());
  ASSERT_TRUE(symbol[0].clip.has_value());
  // The larger minimum and the smaller maximum on each axis: x from max(540, 670) to min(740,
  // 770), y from max(310, 210) to min(410, 510).
  const ClipRect expected{{670, 310}, {740, 410}};
  EXPECT_EQ(*symbol[0].clip, expected);
}

TEST(Draw, InactiveNodesAndTransparentGroupsDrawNothing) {
  Harness harness;
  Node& hidden = harness.scene().AddChild("Hidden");
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  Node& faded = harness.scene().AddChild("Faded");
  faded.AddComponent<CanvasGroup>().setAlpha(0);
  // The alpha of 0 is set on the parent's group while the image sits on the child, so the draw is
  // dropped through inheritance.
  faded.AddChild("Child").AddComponent<Image>();
  harness.advanceFrames(1);
  EXPECT_TRUE(harness.draws().lastFrame().empty());
}

TEST(Draw, RichTextSplitsIntoRunsWithTheInlineSprite) {
  Harness harness;
  Text& label = harness.scene().AddChild("Win").AddComponent<Text>("<sprite=0> 1,500");
  label.setInlineSprites({"art/coin.svg"});
  label.setGradient(Color::FromHex(0xffee00), Color::FromHex(0xff8800));
  harness.advanceFrames(1);
  const auto texts = harness.draws().texts();
  ASSERT_EQ(texts.size(), 1u);
  // The tag becomes a sprite run through index 0 of the inline list, and the text run keeps the
  // space that follows the tag.
  ASSERT_EQ(texts[0].runs.size(), 2u);
  EXPECT_EQ(texts[0].runs[0].sprite, "art/coin.svg");
  EXPECT_EQ(texts[0].runs[1].text, " 1,500");
  EXPECT_EQ(texts[0].top, Color::FromHex(0xffee00));
  EXPECT_EQ(texts[0].bottom, Color::FromHex(0xff8800));
}

TEST(Draw, UnknownInlineSpriteIsLoggedAndLeftOut) {
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // No inline sprites are set, so index 3 has nothing to name and its tag goes. The second tag
  // lacks its closing bracket and stays as plain text.
  Text label("<sprite=3>x<sprite=y");
  const auto runs = label.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "x<sprite=y");
  EXPECT_EQ(errors.size(), 1u);
}

TEST(Draw, PolylinePointsFollowTheNode) {
  Harness harness;
  Node& line = harness.scene().AddChild("Line");
  line.AddComponent<Polyline>(std::vector<Vec2>{{-100, 0}, {0, 50}, {100, 0}}).setWidth(6);
  harness.advanceFrames(1);
  const auto shapes = harness.draws().shapes();
  ASSERT_EQ(shapes.size(), 1u);
  // Points are relative to the node, here centred: (0, 50) plus (640, 360).
  EXPECT_EQ(shapes[0].points[1], (Vec2{640, 410}));
  EXPECT_EQ(shapes[0].width, 6);
}

TEST(Draw, ImageTakesItsSpritesNativeSize) {
  Harness harness;
  // Gives the headless draws a size to report for this sprite. None is given for art/missing.svg,
  // so the later call fails and leaves the old size.
  harness.draws().SetSpriteSize("art/wild_expand.svg", {120, 360});
  Image& image = harness.scene().AddChild("Wild").AddComponent<Image>("art/wild_expand.svg");
  EXPECT_TRUE(image.SetNativeSize());
  EXPECT_EQ(image.node().size(), (Vec2{120, 360}));
  image.setSprite("art/missing.svg");
  ScopedLogSink quiet([](LogLevel, std::string_view) {});
  EXPECT_FALSE(image.SetNativeSize());
  EXPECT_EQ(image.node().size(), (Vec2{120, 360}));
}

TEST(Draw, ParticleEffectEmitsForItsScaledDurationThenEnds) {
  Harness harness;
  Template sparkle("Sparkle", [](Node& node) {
    auto& effect = node.AddComponent<ParticleEffect>();
    effect.setSprite("art/spark.svg");
    effect.setDuration(0.5f);
    effect.setStartLifetime(0.5f, 1.0f);
    effect.setEmissionRate(20);
    effect.setPlayOnAwake(false);
  });
  Node& node = sparkle.Instantiate(harness.scene());
  ParticleEffect& effect = *node.GetComponent<ParticleEffect>();
  effect.ScaleTimings(2);
  EXPECT_FLOAT_EQ(effect.duration(), 1);
  EXPECT_FLOAT_EQ(effect.startLifetimeMax(), 2);
  effect.Play();
  harness.advance(0.5);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FALSE(harness.draws().imagesWithSprite("art/spark.svg").empty());
  // By now 3.6 seconds have passed since Play(). Emission lasts 0.5 * 2 = 1 second and a particle
  // lives at most 1.0 * 2 = 2, so the last one is gone after 3.
  harness.advance(3.1);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(harness.draws().imagesWithSprite("art/spark.svg").empty());
}

}  // namespace
}  // namespace reelhall::platform
