/*
 * Tests the toggle, slider, page view and audio source components on a headless harness, where
 * pointer input and the passing of time are method calls. Tests build nodes under the harness's
 * scene, act on them with clicks, pointer moves or advance, and then read the component's state,
 * what its listeners heard or which sound calls were recorded.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/PageView.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "platform/base/Log.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

struct WidgetTest : ::testing::Test {
  Harness harness;
  // Returns the new child, so a test can place it or chain AddComponent onto it.
  Node& Sized(Node& parent, const char* name, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.setSizeDelta(size);
    return node;
  }
};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
  Node& row = harness.scene().AddChild("Tabs");
  ToggleGroup& group = row.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  // The tabs are 100 wide and 300 apart, so their rectangles do not overlap and a click reaches
  // one tab alone.
  for (float x : {-300.0f, 0.0f, 300.0f}) {
    Node& node = Sized(row, "Tab", {100, 50});
    node.setAnchoredPosition({x, 0});
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.setCheckmark(&node.AddChild("Check"));
    toggle.setGroup(&group);
    toggles.push_back(&toggle);
  }
  toggles[0]->setIsOn(true);
  // Subscribed after the first tab is already on, so only the switch to off can be heard.
  std::vector<bool> firstHeard;
  toggles[0]->onValueChanged.Subscribe([&](bool on) { firstHeard.push_back(on); });

  harness.click(toggles[2]->node());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->node().Find("Check")->activeSelf());
  EXPECT_EQ(firstHeard, (std::vector<bool>{false}));
  harness.click(toggles[2]->node());
  EXPECT_TRUE(toggles[2]->isOn()) << "the last one on cannot be switched off";
  EXPECT_EQ(group.ActiveToggle(), toggles[2]);
}

TEST_F(WidgetTest, LoneToggleFlipsOnEveryClick) {
  Toggle& toggle = Sized(harness.scene(), "Music", {100, 50}).AddComponent<Toggle>();
  harness.click(toggle.node());
  EXPECT_TRUE(toggle.isOn());
  harness.click(toggle.node());
  EXPECT_FALSE(toggle.isOn());
}

TEST_F(WidgetTest, SliderFollowsThePointerWithinItsRange) {
  Node& node = Sized(harness.scene(), "Volume", {200, 20});
  Slider& slider = node.AddComponent<Slider>();
  slider.setRange(0, 10);
  slider.setWholeNumbers(true);
  Node& fill = node.AddChild("Fill");
  slider.setFillRect(&fill);
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
  const Vec2 left = node.worldRect().min;
  // 50 of 200 units is a quarter of the range 0 to 10, hence 2.5 before rounding. 500 lies past
  // the right edge and clamps to 10, and the release at the same spot reports no third value.
  harness.pointerDownAt(left + Vec2{50, 10});
  harness.pointerMoveTo(left + Vec2{500, 10});
  harness.pointerUpAt(left + Vec2{500, 10});
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));  // 2.5 rounds away from zero
  EXPECT_EQ(fill.size().x, 200);
  slider.setValue(-4);
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(WidgetTest, PageViewSlidesToTheAskedPage) {
  Node& view = Sized(harness.scene(), "Pages", {400, 300});
  Node& content = view.AddChild("Content");
  content.StretchToParent();
  content.AddChild("Base");
  content.AddChild("FreeGame");
  PageView& pages = view.AddComponent<PageView>();
  pages.setContent(&content);
  EXPECT_EQ(pages.pageCount(), 2);
  // Page 0 is already current, so asking for it changes nothing and returns false. Later, page 2
  // is refused because two pages have only the indices 0 and 1.
  EXPECT_FALSE(pages.SetPage(0));
  EXPECT_TRUE(pages.SetPage(1));
  EXPECT_EQ(pages.currentPage(), 1);
  // currentPage changes at once, but the content needs the full duration to slide one view width,
  // 400, to the left.
  harness.advance(pages.duration());
  EXPECT_NEAR(content.anchoredPosition().x, -400, 1e-3);
  EXPECT_FALSE(pages.SetPage(2));
  // With false as second argument there is no slide, so the position is exact without advancing
  // time.
  EXPECT_TRUE(pages.SetPage(0, false));
  EXPECT_EQ(content.anchoredPosition().x, 0);
}

TEST_F(WidgetTest, AudioSourcePlaysRegisteredClipsAndStopsWithItsNode) {
  SoundBuffer half{std::vector<int16_t>(kAudioSampleRate, 0), 2};  // 0.5 s of stereo
  harness.engine().audio().RegisterClip("reel_stop", half);
  Node& node = harness.scene().AddChild("Sound");
  AudioSource& source = node.AddComponent<AudioSource>("reel_stop");
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // 0.3 s before the pause and 0.3 s after it make 0.6 s played, more than the clip's 0.5 s.
  harness.advance(0.3);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  harness.advance(1);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying()) << "paused time does not count";
  harness.advance(0.3);
  EXPECT_FALSE(source.isPlaying());

  // A looping clip cannot run out, so only deactivating the node can stop it. The play count is 2
  // because UnPause does not count as a play.
  source.setLoop(true);
  source.Play();
  node.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), 2);
  EXPECT_EQ(harness.sounds().calls().back().kind, HeadlessAudio::Call::Kind::Stop);

  harness.engine().audio().setMasterVolume(0.4f);
  EXPECT_FLOAT_EQ(harness.sounds().masterVolume(), 0.4f);
}

TEST_F(WidgetTest, UnknownClipIsLoggedAndPlaysNothing) {
  std::vector<std::string> errors;
  // Keeps error lines only, from building the source as well as from Play.
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  AudioSource& source = harness.scene().AddChild("Sound").AddComponent<AudioSource>("missing");
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace reelhall::platform
