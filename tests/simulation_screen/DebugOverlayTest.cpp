/*
 * Checks two on-screen readouts: spin counters written into a text label, and a smoothed frame
 * time drawn as a strip. Each test builds a small scene in a headless harness, moves time on by
 * hand and reads back the label or the recorded draws. The counters are reachable through two
 * static accessors, which have to agree on the same object.
 */
#include <gtest/gtest.h>

#include "platform/headless/Harness.h"
#include "simulation/screen/DebugReelsInfo.h"

namespace reelhall {
namespace {

// Time adds up across the steps: at 0.2 s no refresh has happened, at 0.3 s the one due at 0.25 s
// has, and the last step to 0.55 s passes the one due at 0.5 s, which picks up spin 13.
TEST(DebugReelsInfoTest, ShowsTheCountersFourTimesASecondFromAQuarterSecondAfterStart) {
  platform::Harness harness;
  platform::Node& node = harness.scene().AddChild("Debug");
  platform::Text& label = node.AddChild("Label").AddComponent<platform::Text>("before");
  DebugReelsInfo& info = node.AddComponent<DebugReelsInfo>();
  info.DebugText = &label;
  EXPECT_EQ(DebugReelsInfo::instance(), &info);
  EXPECT_EQ(KoSpinCounters::instance(), &info);
  info.numSpins = 12;
  info.numHits = 4;
  info.numZerosRejected = 1;
  harness.advance(0.2);
  EXPECT_EQ(label.text(), "before");
  harness.advance(0.1);
  EXPECT_EQ(label.text(), "Spins:\n12\nHits:\n4\nBoost Left:\n0\n# 0s Rejected:\n1");
  info.numSpins = 13;
  harness.advance(0.25);
  EXPECT_EQ(label.text(), "Spins:\n13\nHits:\n4\nBoost Left:\n0\n# 0s Rejected:\n1");
}

TEST(DebugReelsInfoTest, TheLastOverlayCreatedWinsAndAGoneOneIsNotReachable) {
  platform::Harness harness;
  platform::Node& firstNode = harness.scene().AddChild("First");
  DebugReelsInfo& first = firstNode.AddComponent<DebugReelsInfo>();
  platform::Node& secondNode = harness.scene().AddChild("Second");
  DebugReelsInfo& second = secondNode.AddComponent<DebugReelsInfo>();
  EXPECT_EQ(DebugReelsInfo::instance(), &second);
  EXPECT_EQ(KoSpinCounters::instance(), &second);
  // A frame is run after Destroy before the accessors are read again.
  secondNode.Destroy();
  harness.advanceFrames(1);
  // The overlay before it is still there and counts again.
  EXPECT_EQ(DebugReelsInfo::instance(), &first);
  EXPECT_EQ(KoSpinCounters::instance(), &first);
  firstNode.Destroy();
  harness.advanceFrames(1);
  EXPECT_EQ(DebugReelsInfo::instance(), nullptr);
  EXPECT_EQ(KoSpinCounters::instance(), nullptr);
}

TEST(KoFPSDisplayTest, SmoothsTheFrameTimeAndShowsItInTheTopStrip) {
  platform::Harness harness;  // 60 frames per second
  KoFPSDisplay& display = harness.scene().AddChild("Fps").AddComponent<KoFPSDisplay>();
  harness.advanceFrames(1);
  // The average starts at zero and moves a tenth of the way to each new frame time, so one frame
  // of 1/60 s gives 0.1/60. After 201 frames the remaining gap is 0.9^201 of the start, far below
  // the tolerance.
  EXPECT_NEAR(display.deltaTime(), 0.1f / 60, 1e-6);
  harness.advanceFrames(200);
  EXPECT_NEAR(display.deltaTime(), 1.0f / 60, 1e-6);
  EXPECT_EQ(KoFPSDisplay::FrameTimeText(display.deltaTime()), "16.7 ms (60 fps)");
  // Both values fit 2 % of the screen height cut to a whole number: 14.4 becomes 14 and 21.6
  // becomes 21.
  EXPECT_EQ(KoFPSDisplay::StripHeight(720), 14);
  EXPECT_EQ(KoFPSDisplay::StripHeight(1080), 21);
  // Drawn across the top of the design space, 14 units high, dark blue, from the left.
  const auto texts = harness.draws().texts();
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(texts[0].runs.size(), 1u);
  EXPECT_EQ(texts[0].runs[0].text, "16.7 ms (60 fps)");
  EXPECT_FLOAT_EQ(texts[0].size.x, 1280);
  EXPECT_FLOAT_EQ(texts[0].size.y, 14);
  EXPECT_FLOAT_EQ(texts[0].position.y, 720);
  EXPECT_FLOAT_EQ(texts[0].fontSize, 14);
  EXPECT_EQ(texts[0].align, platform::TextAlign::Left);
  EXPECT_FLOAT_EQ(texts[0].top.b, 0.5f);
}

}  // namespace
}  // namespace reelhall
