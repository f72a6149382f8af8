/*
 * Exercises the lobby rewards that come with time: the daily reward, the rating invitation that
 * can follow it, and the gift box with its countdown. Each test starts in an opened lobby, taps
 * nodes or calls the panels directly, and moves frames and the device clock forward. Payments are
 * checked through the profile's coins, the recorded ledger and the save file, so a double payment
 * shows even when the screen looks right. Restart replaces profile, timers and screen, while the
 * ledger and the clock carry on.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "lobby/KoLobbyDayReward.h"
#include "panels/KoFrontLayer.h"
#include "platform/Image.h"
#include "platform/Toggle.h"

namespace reelhall {
namespace {

using testing::LobbyFixture;

class RewardsTest : public LobbyFixture {
 protected:
  bool DailyShown() { return daily().canvas->blocksRaycasts(); }
  platform::Toggle& DayToggle(int d) { return *daily().days[d]->node().GetComponent<platform::Toggle>(); }
  // The newest box, the one waiting to be opened.
  KoLobbyPresentBox& Box() { return *boxes().back(); }
  // Taps the waiting box once it has hopped in.
  void OpenPresent() {
    harness->advance(KoLobbyPresentBox::kArriveSeconds + 0.1);
    harness->click(Box().node());
  }
};

TEST_F(RewardsTest, TheFirstStartOffersDayOneOfTheDailyRewardAndAWaitingGift) {
  EXPECT_TRUE(DailyShown());
  EXPECT_EQ(daily().day(), 0);
  EXPECT_TRUE(DayToggle(0).isOn());
  for (int d = 1; d < int(daily().days.size()); ++d) EXPECT_FALSE(DayToggle(d).isOn());
  EXPECT_TRUE(daily().collect->IsInteractable());
  EXPECT_EQ(daily().days[0]->rewardLabel->text(), "<sprite=0> $2.50K");

  EXPECT_TRUE(present().active());
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(wheelButton().enable());
  EXPECT_TRUE(ledger.empty());
}

// The key that answers the pop-up on top pays the reward as COLLECT does, once, and lets the
// lobby be used again.
TEST_F(RewardsTest, TheDailyRewardInFrontIsCollectedOnceByTheKeyThatAnswersThePopUpOnTop) {
  KoFrontLayer* front = TopFrontLayer(harness->scene());
  ASSERT_EQ(front, &daily());
  // Two answers in a row with no frame between them, as from a key struck twice; the second must
  // add no ledger entry.
  front->Dismiss();
  front->Dismiss();
  harness->advance(3);
  EXPECT_EQ(LedgerCount(KoCoinReason::DailyReward), 1u);
  EXPECT_EQ(LedgerSum(KoCoinReason::DailyReward), 2500);
  EXPECT_FALSE(DailyShown());
  EXPECT_EQ(TopFrontLayer(harness->scene()), nullptr);
}

TEST_F(RewardsTest, TheDailyRewardFollowsTheWholeDaysSinceInstallModuloItsEntries) {
  struct Case {
    int daysAfterInstall, entry;
  };
  int elapsed = 0;
  // The entry is the number of whole days modulo seven: day 7 wraps to 0, day 12 gives 5 and day
  // 20 gives 6. Skipped days are not caught up, so day 3 offers entry 3 although entry 2 was never
  // collected.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{6, 6}, Case{7, 0}, Case{12, 5}, Case{20, 6}}) {
    // Only the difference from the previous case passes, for example 24 * (12 - 7) = 120 hours.
    // Frames run in between add a little, so a start lands just after the full day, not short of
    // it.
    Restart(TimeSpan::FromHours(24.0 * (c.daysAfterInstall - elapsed)));
    elapsed = c.daysAfterInstall;
    ASSERT_TRUE(DailyShown()) << "day " << c.daysAfterInstall;
    EXPECT_EQ(daily().day(), c.entry);
    EXPECT_TRUE(DayToggle(c.entry).isOn());
    const int64_t before = profile->coins();
    harness->click(daily().collect->node());
    EXPECT_EQ(profile->coins(), before + daily().days[c.entry]->reward) << "day " << c.daysAfterInstall;
    EXPECT_FALSE(DayToggle(c.entry).isOn());
    EXPECT_FALSE(daily().collect->IsInteractable());
  }
}

TEST_F(RewardsTest, ADailyRewardCollectedAtElevenPmOnTheInstallDayComesBackTwentyFourHoursAfterTheInstall) {
  // Installed at 10:00 (the fixture's clock).
  clock.Set(DateTime::Local(2024, 3, 1, 23, 0, 0));
  harness->click(daily().collect->node());
  harness->click(daily().collect->node());  // a second press pays nothing
  EXPECT_EQ(LedgerCount(KoCoinReason::DailyReward), 1u);
  EXPECT_EQ(OnDisk().coins, 100000 + daily().days[0]->reward);

  struct Case {
    DateTime at;
    bool available;
  };
  // Half past midnight is a new calendar day but only 14.5 hours after the install, and 09:59 is
  // one minute short of 24 hours. Only 10:00 completes a whole day.
  for (const Case c : {Case{DateTime::Local(2024, 3, 2, 0, 30, 0), false}, Case{DateTime::Local(2024, 3, 2, 9, 59, 0), false},
                       Case{DateTime::Local(2024, 3, 2, 10, 0, 0), true}}) {
    clock.Set(c.at);
    Restart();
    EXPECT_EQ(DailyShown(), c.available);
    EXPECT_EQ(daily().collect->IsInteractable(), c.available);
  }
  EXPECT_EQ(daily().day(), 1);
  // The ledger belongs to the fixture and outlives the restarts, so this sum would show a payment
  // made by one of the three openings.
  EXPECT_EQ(LedgerSum(KoCoinReason::DailyReward), daily().days[0]->reward) << "restarts paid nothing";
}

TEST_F(RewardsTest, TheRatingInvitationShowsOnceOnlyAfterTheFirstCollectFromDayOneOn) {
  // This reference belongs to the first screen. Restart destroys that screen, so the later checks
  // go through `rewards` again.
  platform::Node& invitation = *rewards->ratingInvitation;
  harness->click(daily().collect->node());
  harness->advance(3);
  EXPECT_FALSE(invitation.activeSelf()) << "never on the install day";

  Restart(TimeSpan::FromHours(24));
  harness->click(daily().collect->node());
  harness->advance(KoLobbyDailyReward::kRatingDelaySeconds - 0.1);
  EXPECT_FALSE(rewards->ratingInvitation->activeSelf());
  harness->advance(0.2);
  EXPECT_TRUE(rewards->ratingInvitation->activeSelf());
  EXPECT_EQ(harness->engine().preferences().GetInt("RatePopuped"), 1);
  harness->click(*rewards->ratingInvitation->FindInDescendants("Ok"));
  EXPECT_FALSE(rewards->ratingInvitation->activeSelf());

  Restart(TimeSpan::FromHours(24));
  harness->click(daily().collect->node());
  harness->advance(3);
  EXPECT_FALSE(rewards->ratingInvitation->activeSelf()) << "once in the game's life";
}

TEST_F(RewardsTest, TheGiftIsPaidOnceWhenItsTimerIsRegisteredAndTheCountdownFillsItsBar) {
  TakeDailyReward();
  const int64_t before = profile->coins();
  harness->advance(KoLobbyPresentBox::kArriveSeconds + 0.1);
  // Calling the handler directly exposes the moment between registering the timer and the
  // registry's step that pays. A click is handled inside a frame that also runs that step, so both
  // would be over at once.
  Box().OnPresent();
  EXPECT_TRUE(present().active()) << "the timer waits for the registry's next step";
  EXPECT_EQ(profile->coins(), before);
  harness->advanceFrames(1);
  EXPECT_FALSE(present().active());
  EXPECT_EQ(profile->coins(), before + present().reward);
  EXPECT_EQ(LedgerCount(KoCoinReason::Present), 1u);
  EXPECT_EQ(OnDisk().timers.Get("present") != nullptr, true);

  harness->click(Box().node());  // the faded box again
  // Half of the thirty minutes. The frames already run put the remaining time just below 15:00, so
  // the label reads 14:59 and the bar stands near one half.
  harness->advance(15 * 60);
  EXPECT_EQ(LedgerCount(KoCoinReason::Present), 1u);
  EXPECT_EQ(present().timerLabel->text(), "14:59");
  EXPECT_NEAR(present().bar->fillAmount(), 0.5f, 0.01f);

  harness->advance(15 * 60 + 1);
  EXPECT_TRUE(present().active());
  EXPECT_EQ(present().timerLabel->text(), "");
  EXPECT_FLOAT_EQ(present().bar->fillAmount(), 0);
  EXPECT_EQ(boxes().size(), 2u) << "a new box, the opened one stays faded";
  EXPECT_EQ(LedgerCount(KoCoinReason::Present), 1u) << "the new box pays only when opened";
  harness->advanceFrames(1);
  EXPECT_EQ(OnDisk().timers.Get("present"), nullptr);
}

TEST_F(RewardsTest, TheBoxHopsInFromTheLeftAndComesToRestOnTheButton) {
  platform::Harness& h = *harness;
  const platform::Vec2 home = present().node().worldPosition();
  const platform::Vec2 start = home + platform::Vec2{-2, 0.5f} * KoLobbyPresentBox::kUnit;
  h.advanceFrames(2);
  // Two frames of flight have already moved the box, hence the wide tolerance.
  EXPECT_NEAR(Box().node().worldPosition().x, start.x, 20) << "it sets off two units to the left";
  float highest = -1e9f;
  for (int frame = 0; frame < 60; ++frame) {
    h.advanceFrames(1);
    const platform::Vec2 at = Box().node().worldPosition();
    // How far above the straight line from the start to the button it flies.
    const float line = start.y + (home.y - start.y) * (at.x - start.x) / (home.x - start.x);
    // The line itself drops half a unit on the way, so raw height would mislead. Halfway across it
    // is a quarter unit above the button, and a box one unit over it there is 1.25 units above the
    // button.
    highest = std::max(highest, at.y - line);

  }
  EXPECT_NEAR(highest, KoLobbyPresentBox::kUnit, 5) << "one hop, its apex one unit above the line";
  h.advance(0.1);
  EXPECT_NEAR(Box().node().worldPosition().x, home.x, 1e-3);
  EXPECT_NEAR(Box().node().worldPosition().y, home.y, 1e-3);
  h.advance(0.5);
  EXPECT_LT(Box().node().localScale().x, 1) << "it breathes once it has arrived";
}

// Where the game may be closed while the present pays, and what the next start must find.
struct PresentStop {
  const char* name;
  // Negative: closed before the tap. A tap's timer is registered in the frame of the release
  // (input comes before the registry's step), so no frame ends between the tap and the pay.
  double secondsAfterTap;
  double minutesAway;
  bool paid;
  bool boxWaiting;
};

class PresentRestartTest : public RewardsTest, public ::testing::WithParamInterface<PresentStop> {};

TEST_P(PresentRestartTest, PaysTheGiftExactlyOnce) {
  const PresentStop& stop = GetParam();
  TakeDailyReward();
  const int64_t before = profile->coins();
  if (stop.secondsAfterTap >= 0) {
    harness->click(Box().node());
    if (stop.secondsAfterTap > 0) harness->advance(stop.secondsAfterTap);
  }
  Restart(TimeSpan::FromMinutes(stop.minutesAway));
  harness->advanceFrames(2);
  const int64_t gifts = stop.paid ? present().reward : 0;
  EXPECT_EQ(profile->coins(), before + gifts);
  EXPECT_EQ(present().active(), stop.boxWaiting);
  // The new screen builds its own boxes: one if a present waits, none while the countdown runs.
  // The opened box of the old screen is not carried over.
  EXPECT_EQ(boxes().size(), stop.boxWaiting ? 1u : 0u);
  // A second start, from the save the first one left, must not pay again.
  Restart();
  harness->advanceFrames(2);
  EXPECT_EQ(profile->coins(), before + gifts);
  EXPECT_EQ(LedgerSum(KoCoinReason::Present), gifts);
}

// Five minutes away leaves the thirty-minute countdown running, so the paid gift shows no box.
// Forty-five minutes outlast it, so a new box waits, yet only the opened gift has been paid.
INSTANTIATE_TEST_SUITE_P(AtEachStep, PresentRestartTest,
                         ::testing::Values(PresentStop{"BoxWaiting", -1, 5, false, true},
                                           PresentStop{"TimerRegistered", 0.1, 5, true, false},
                                           PresentStop{"CountdownOverWhileClosed", 0.1, 45, true, true}),
                         [](const ::testing::TestParamInfo<PresentStop>& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, OnAndroidOnlyOpeningTheGiftSchedulesItsNotificationForThirtyMinutes) {
  for (const char* platformName : {"StandaloneWindows", "Android"}) {
    // Set in each round, because Restart at the end of the previous one replaced the profile
    // object.
    profile->platform = platformName;
    notifications.scheduled.clear();
    // Only the first round has a daily reward to take. The second starts 31 minutes later, still
    // within the install day, and the call returns at once.
    TakeDailyReward();
    const int64_t before = profile->coins();
    OpenPresent();
    harness->advanceFrames(1);
    EXPECT_EQ(profile->coins(), before + present().reward) << "paid on every platform";
    if (std::string(platformName) != "Android") {
      EXPECT_TRUE(notifications.scheduled.empty());
    } else {
      ASSERT_EQ(notifications.scheduled.size(), 1u);
      const KoLocalNotification& n = notifications.scheduled[0];
      EXPECT_EQ(n.Id, 2);
      EXPECT_EQ(n.Delay, TimeSpan::FromMinutes(30));
      EXPECT_EQ(n.Title, "Your Gift Is Ready!");
      EXPECT_EQ(n.Message, "Collect your FREE gift and start playing");
      EXPECT_EQ(n.Ticker, n.Message);
      EXPECT_TRUE(n.Sound && n.Vibrate && n.Light);
      EXPECT_EQ(n.SmallIcon, KoNotificationIcon::Star);
      EXPECT_EQ(n.SmallIconColor, (platform::Color{0, 0.6f, 1, 1}));
      EXPECT_EQ(n.LargeIcon, "app_icon");
    }
    // One minute past the countdown, so the next round finds a present to open.
    Restart(TimeSpan::FromMinutes(31));
    harness->advanceFrames(2);
  }
}

}  // namespace
}  // namespace reelhall
