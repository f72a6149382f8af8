/*
 * Checks the notice that follows a screenshot by looking at what a headless engine draws. One test
 * follows the flash and the caption through time, from nothing to both, to the caption alone and
 * to nothing again. The other clicks a button that lies under the notice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/ScreenshotNotice.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/headless/Harness.h"

namespace reelhall::testing {
namespace {

// What the last frame drew of the notice: the flash's alpha (none when not drawn) and whether
// its caption showed.
struct NoticeDrawn {
  std::optional<float> flash;
  bool caption = false;
};

NoticeDrawn Drawn(platform::Harness& harness) {
  NoticeDrawn drawn;
  for (const platform::ImageDraw& image : harness.draws().images()) {
    const bool wholeScreen = image.size.x == 1280 && image.size.y == 720;
    // The flash is known by its looks: an image without a sprite, exactly the screen's size, with
    // full red and some alpha. An image with zero alpha counts as not drawn.
    if (image.sprite.empty() && wholeScreen && image.color.r == 1 && image.color.a > 0) drawn.flash = image.color.a;
  }
  for (const platform::TextDraw& text : harness.draws().texts())
    drawn.caption = drawn.caption || (text.runs.size() == 1 && text.runs[0].text == "Screenshot saved");
  return drawn;
}

TEST(ScreenshotNotice, FlashesTheScreenThenShowsItsCaptionForAMomentWhileTheGameStandsStill) {
  platform::Harness harness;
  // With game time stopped, the notice can come and go only if it does not use scaled time.
  harness.engine().time().setTimeScale(0);  // as under the pay table
  app::ScreenshotNotice notice(harness.engine());
  harness.advanceFrames(1);
  EXPECT_FALSE(Drawn(harness).flash);
  EXPECT_FALSE(Drawn(harness).caption) << "nothing before a screenshot";

  notice.Show();
  harness.advanceFrames(1);
  ASSERT_TRUE(Drawn(harness).flash);
  EXPECT_GT(*Drawn(harness).flash, 0.5f);
  EXPECT_TRUE(Drawn(harness).caption);

  harness.advance(app::ScreenshotNotice::kFlashSeconds);
  EXPECT_FALSE(Drawn(harness).flash) << "the flash is brief";
  EXPECT_TRUE(Drawn(harness).caption);

  // The flash time has already passed, so this goes beyond the end of the fade whether or not the
  // flash counts towards it.
  harness.advance(app::ScreenshotNotice::kNoticeSeconds + app::ScreenshotNotice::kFadeSeconds);
  EXPECT_FALSE(Drawn(harness).caption) << "the caption has gone";

  notice.Show();  // the next screenshot shows it all again
  harness.advanceFrames(1);
  EXPECT_TRUE(Drawn(harness).flash);
  EXPECT_TRUE(Drawn(harness).caption);
}

TEST(ScreenshotNotice, LetsThePointerThroughToTheButtonsUnderIt) {
  platform::Harness harness;
  platform::Node& under = harness.scene().AddChild("Button");
  under.setSizeDelta({200, 100});
  int clicks = 0;
  under.AddComponent<platform::Image>();
  under.AddComponent<platform::Button>().onClick.Subscribe([&] { ++clicks; });
  app::ScreenshotNotice notice(harness.engine());
  notice.Show();
  // The notice must be on screen when the click comes, or the test would prove nothing.
  harness.advanceFrames(1);
  harness.click(under);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace reelhall::testing
