/*
 * Writes garbage over the profile's save, loads it, and checks the notice that the next opened
 * scene shows for it. Each test needs the bad save loaded before Open, because the notice is
 * looked for on the scene that opens afterwards. OpenNotices reads the live scene while KeptFile
 * reads the disk, so the path in the message is compared with a file that really exists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "panels/KoAlertNotice.h"
#include "platform/base/Log.h"

namespace reelhall::testing {
namespace {

// The notices open on the scene, in drawing order.
std::vector<KoAlertNotice*> OpenNotices(platform::Node& root) {
  std::vector<KoAlertNotice*> open;
  root.ForEach([&](platform::Node& node) {
    for (auto* notice : node.GetComponents<KoAlertNotice>()) {
      // A closed notice whose node is still in the scene is inactive and does not count.
      if (notice->active()) open.push_back(notice);
    }
  });
  return open;
}

// A save that cannot be read, found when the profile loads.
void LoadAnUnreadableSave(SceneFixture& fixture) {
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before Load reads it.
  std::ofstream(fixture.profile.FilePath(), std::ios::binary) << "not a profile at all";
  platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
  fixture.profile.Load();
}

// Finds the set-aside save beside the profile by its name prefix, or returns an empty path.
// Directory order is unspecified, so the result is definite only while one such file exists.
std::filesystem::path KeptFile(const SceneFixture& fixture) {
  for (const auto& entry : std::filesystem::directory_iterator(fixture.profile.FilePath().parent_path())) {
    if (entry.path().filename().string().starts_with("settings.dat.corrupt-")) return entry.path();
  }
  return {};
}

TEST(ProfileResetNotice, TheFirstScreenSaysTheProfileWasStartedAgainAndWhereTheOldFileIs) {
  SceneFixture fixture;
  fixture.UseTestMachine();
  LoadAnUnreadableSave(fixture);
  fixture.Open();
  const std::vector<KoAlertNotice*> notices = OpenNotices(fixture.harness.scene());
  ASSERT_EQ(notices.size(), 1u);
  const std::string message = notices[0]->messageLabel->text();
  EXPECT_NE(message.find("could not be read and was started again"), std::string::npos) << message;
  const std::filesystem::path kept = KeptFile(fixture);
  ASSERT_FALSE(kept.empty());
  EXPECT_NE(message.find(kept.string()), std::string::npos) << message;

  // Keys other than Esc stay with the notice while it covers the machine; Esc closes it.
  fixture.harness.advance(1.6);
  fixture.KeyDown(platform::Key::Space);
  fixture.KeyUp(platform::Key::Space);
  EXPECT_TRUE(fixture.reels().enable()) << "no spin under the notice";
  fixture.KeyDown(platform::Key::Escape);
  fixture.KeyUp(platform::Key::Escape);
  fixture.harness.advance(KoAlert::kFadeOutSeconds + 0.1);
  EXPECT_TRUE(OpenNotices(fixture.harness.scene()).empty());
}

TEST(ProfileResetNotice, IsShownOnceAndNeverForAReadableProfile) {
  SceneFixture fixture;
  fixture.UseTestMachine();
  fixture.Open();
  EXPECT_TRUE(OpenNotices(fixture.harness.scene()).empty()) << "a readable profile";

  LoadAnUnreadableSave(fixture);
  fixture.Open();
  EXPECT_EQ(OpenNotices(fixture.harness.scene()).size(), 1u);
  // Nothing reloads the save between these two openings, so the notice has no new cause.
  fixture.Open();  // the scene again: the player has been told
  EXPECT_TRUE(OpenNotices(fixture.harness.scene()).empty());
}

TEST(ProfileResetNotice, ComesOverTheMessageScreenToo) {
  SceneFixture fixture;  // no machine file: the farm machine cannot open
  LoadAnUnreadableSave(fixture);
  {
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    fixture.Open();
  }
  ASSERT_NE(fixture.harness.scene().FindInDescendants("MessageScreen"), nullptr);
  EXPECT_EQ(OpenNotices(fixture.harness.scene()).size(), 1u);
}

}  // namespace
}  // namespace reelhall::testing
