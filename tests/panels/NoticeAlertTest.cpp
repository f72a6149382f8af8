#include <gtest/gtest.h>

#include <memory>

#include "panels/KoAlertNotice.h"
#include "panels/PanelFixture.h"

namespace reelhall {
namespace {

using testing::PanelFixture;

class NoticeAlertTest : public PanelFixture {};

TEST_F(NoticeAlertTest, ShowsItsWordsWithoutAFanfareAndOkClosesIt) {
  BuildScreen();
  KoAlertNotice& notice = KoAlertNotice::Build(harness.scene());
  harness.advanceFrames(1);
  EXPECT_FALSE(notice.active()) << "closed until shown";
  const int64_t before = profile->coins();

  notice.Show("NEW PROFILE", "Your profile could not be read.");
  EXPECT_TRUE(notice.active());
  EXPECT_EQ(notice.headingLabel->text(), "NEW PROFILE");
  EXPECT_EQ(notice.messageLabel->text(), "Your profile could not be read.");
  EXPECT_EQ(harness.sounds().PlayCount("Win_0"), 0) << "a notice is no win";

  harness.advance(1.6);  // the ribbon and the slide are over, its buttons live
  harness.click(notice.okButton->node());
  harness.advance(KoAlert::kFadeOutSeconds + 0.1);
  EXPECT_FALSE(notice.active());
  EXPECT_EQ(profile->coins(), before) << "a notice pays nothing";
  EXPECT_TRUE(ledger.empty());
}

// A scene is built out of the live tree, where no tween runs: the notice waits for its start.
TEST_F(NoticeAlertTest, ShownWhileDetachedItOpensWhenItStartsInTheLiveTree) {
  auto screen = std::make_unique<platform::Node>("Screen");
  KoAlertNotice& notice = KoAlertNotice::Build(*screen);
  notice.Show("NEW PROFILE", "Started again.");
  EXPECT_FALSE(notice.active());
  harness.scene().AddChild(std::move(screen));
  harness.advanceFrames(1);
  EXPECT_TRUE(notice.active());
  harness.advance(1.6);
  EXPECT_EQ(notice.boardPicture()->localPosition().y, 0) << "the board slid into place";
}

}  // namespace
}  // namespace reelhall
