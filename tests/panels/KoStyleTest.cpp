#include <gtest/gtest.h>

#include "panels/KoStyle.h"
#include "platform/Particles.h"
#include "platform/Text.h"
#include "platform/headless/Harness.h"

namespace reelhall {
namespace {

TEST(KoStyle, ACaptionDrawsTheLetteringOfItsStyle) {
  // A style without an outline must draw as a label never outlined: a zero-width outline would
  // still hand its colour to the draw.
  const platform::Text neverOutlined;
  struct Case {
    const char* name;
    KoTextStyle style;
  };
  for (const Case& c : {Case{"caption", {}}, Case{"headline", KoStyle::Headline},
                        Case{"button caption", KoStyle::ButtonCaption}, Case{"level number", KoStyle::LevelNumber},
                        Case{"plain", {.color = KoPalette::PaleGold, .outlineWidth = 0, .bold = false}}}) {
    SCOPED_TRACE(c.name);
    platform::Harness harness;
    platform::Node& node = harness.scene().AddChild("Label");
    node.setSizeDelta({200, 40});
    KoStyle::Caption(node, "WIN", 30, c.style);
    harness.advanceFrames(1);

    const auto texts = harness.draws().texts();
    ASSERT_EQ(texts.size(), 1u);
    const platform::TextDraw& draw = texts[0];
    EXPECT_EQ(draw.runs[0].text, "WIN");
    EXPECT_FLOAT_EQ(draw.fontSize, 30);
    EXPECT_EQ(draw.bold, c.style.bold);
    EXPECT_EQ(draw.top, c.style.color);
    EXPECT_EQ(draw.bottom, c.style.color);
    const bool outlined = c.style.outlineWidth > 0;
    EXPECT_EQ(draw.outline, outlined ? c.style.outline : neverOutlined.outlineColor());
    EXPECT_FLOAT_EQ(draw.outlineWidth, outlined ? c.style.outlineWidth : neverOutlined.outlineWidth());
  }
}

TEST(KoStyle, ABurstThrowsItsCountOutAsSoonAsItIsMadeAndNoneAfter) {
  platform::Harness harness;
  const platform::Template burst("Burst", [](platform::Node& n) {
    // Particles outlive the effect, so every one it throws is still there at the end.
    KoStyle::Burst(n, "art/spark.svg", 0.5f, 7).setStartLifetime(3);
  });
  platform::ParticleEffect& effect = *burst.Instantiate(harness.scene()).GetComponent<platform::ParticleEffect>();
  harness.advanceFrames(1);
  EXPECT_EQ(effect.particleCount(), 7u);
  harness.advance(1);
  EXPECT_EQ(effect.particleCount(), 7u) << "a trail followed the burst";
  EXPECT_EQ(harness.draws().imagesWithSprite("art/spark.svg").size(), 7u);
}

}  // namespace
}  // namespace reelhall
