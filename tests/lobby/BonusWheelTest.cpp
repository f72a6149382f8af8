/*
 * Tests the daily bonus wheel from its weighted table to the coins in the saved profile. A spin
 * draws a segment, turns the wheel to it and shows the prize times the day's multiplier;
 * collecting closes the pop-up, and one frame later the coins are paid and the 24-hour lock is
 * saved together. Much of the checking is about that last step, because a restart just before or
 * after it must neither lose the lock nor pay twice. Time passes only when a test advances the
 * harness or restarts the lobby with a time span.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "LobbyFixture.h"
#include "lobby/KoBonusWheelDay.h"
#include "panels/KoUtilities.h"

namespace reelhall {
namespace {

using testing::LobbyFixture;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -1728 first gives -288
// and then, with one turn added, 72.
float Resting(float degrees) {
  const float r = std::fmod(degrees, 360.0f);
  return r < 0 ? r + 360 : r;
}

TEST(BonusWheelTable, WeighsThreeHundredTwentyTwoAndPaysAboutEighteenThousandBeforeTheMultiplier) {
  const auto table = KoBonusWheel::Rewards();
  ASSERT_EQ(table.size(), 15u);
  int weights = 0;
  int64_t paid = 0;
  for (const auto& segment : table) {
    weights += segment.weight;
    // Widened before multiplying, so the product is not computed in 32 bits. The two totals give
    // the average in the test's name: 5805000 / 322 is about 18028.
    paid += int64_t{segment.winAmount} * segment.weight;
  }
  EXPECT_EQ(weights, 322);
  EXPECT_EQ(paid, 5805000);
}

TEST(BonusWheelTable, ADrawLandsOnTheFirstSegmentWhoseRunningWeightExceedsIt) {
  struct Case {
    int draw, segment;
    int32_t amount;
  };
  const auto table = KoBonusWheel::Rewards();
  // The draws sit on the edges of the segments. The running weight is 12 after segment 1, so 11
  // still lands there and 12 goes on to segment 2. The last segment takes 307 to 321, the highest
  // draw with a total of 322.
  for (const Case c : {Case{0, 0, 100000}, Case{7, 0, 100000}, Case{11, 1, 300000}, Case{12, 2, 75000},
                       Case{21, 2, 75000}, Case{22, 3, 10000}, Case{306, 13, 7500}, Case{307, 14, 50000},
                       Case{321, 14, 50000}}) {
    const int segment = KoBonusWheel::Segment(table, c.draw);
    EXPECT_EQ(segment, c.segment) << "draw " << c.draw;
    EXPECT_EQ(table[segment].winAmount, c.amount) << "draw " << c.draw;
  }
}

class BonusWheelTest : public LobbyFixture {
 protected:
  // Takes the daily reward before a test reads any coin balance, so the differences measured later
  // come from the wheel.
  BonusWheelTest() { TakeDailyReward(); }
};

TEST_F(BonusWheelTest, AWheelAtNinetySixDegreesSpunToSegmentThreeWithFiveTurnsEndsAtSeventyTwo) {
  wheel().rotate = 5;
  wheel().wheel->setLocalRotation(96);
  // Segment 3 rests at 3 times 24, or 72 degrees. From 96 that is -24, and five full turns add
  // -1800, which makes -1824; the wheel then ends at 96 - 1824 = -1728.
  const float angle = wheel().SpinAngle(3, 96);
  EXPECT_FLOAT_EQ(angle, -1824);
  harness->click(wheelButton().node());
  harness->advance(1);
  wheel().Rotate(angle, wheel().duration);
  harness->advance(wheel().duration / 2);
  // The wheel turns towards negative angles, so a value above -1728 means it has not arrived yet.
  EXPECT_GT(wheel().wheel->localRotation(), -1728) << "still turning";
  harness->advance(wheel().duration / 2 + 0.1);
  EXPECT_FLOAT_EQ(wheel().wheel->localRotation(), -1728);
  EXPECT_NEAR(Resting(wheel().wheel->localRotation()), 72, 1e-3);
}

TEST_F(BonusWheelTest, EverySpinComesToRestWithTheDrawnPrizeUnderThePointerAndBlocksTheBoardWhileTurning) {
  const auto table = KoBonusWheel::Rewards();
  for (int spin = 0; spin < 4; ++spin) {
    if (spin > 0) Restart();  // one spin a day: a fresh lobby each time, the wheel where it stopped
    harness->click(wheelButton().node());
    harness->advance(1);
    wheel().OnSpin();
    harness->advanceFrames(2);
    EXPECT_FALSE(wheelFrame().canvas->interactable()) << "the spin button must not take a second press";
    ASSERT_TRUE(harness->advanceUntil(wheel().duration + 1, [&] { return prize().active(); }));
    // Fifteen segments take 24 degrees each. An angle just short of a full turn, such as 359.99,
    // rounds to 15, which the remainder brings back to segment 0.
    const int under = int(std::lround(Resting(wheel().wheel->localRotation()) / 24)) % 15;
    EXPECT_NEAR(Resting(wheel().wheel->localRotation()), 24.0f * float(under), 1e-2);
    // Looks the prize up from where the wheel stopped and compares it with the drawn reward, so
    // picture and payment cannot drift apart.
    EXPECT_EQ(table[under].winAmount, wheel().reward()) << "spin " << spin;
  }
}

TEST_F(BonusWheelTest, ThePrizeIsTheDrawTimesTheDayMultiplierWhichCyclesWithTheDaysSinceInstall) {
  struct Case {
    int daysAfterInstall, multiplier;
  };
  int elapsed = 0;
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 4}, Case{6, 7}, Case{7, 1}, Case{12, 6}}) {
    // Restart takes the time to pass since the last start, not since the install, so only the
    // difference is given: going from day 3 to day 6 passes 72 hours.
    Restart(TimeSpan::FromHours(24.0 * (c.daysAfterInstall - elapsed)));
    elapsed = c.daysAfterInstall;
    SpinToPrize();
    // The multiplier is the days since the install modulo 7, plus 1: day 6 gives 7, day 7 starts
    // again at 1, and day 12 gives 6.
    EXPECT_EQ(wheel().multiplier(), c.multiplier) << "day " << c.daysAfterInstall;
    EXPECT_EQ(prize().reward(), wheel().reward() * c.multiplier) << "day " << c.daysAfterInstall;
    const auto& marks = wheel().day->days;
    // Exactly one mark is lit, the one at the multiplier minus 1, as the marks count from 0.
    for (int d = 0; d < int(marks.size()); ++d) EXPECT_EQ(marks[d]->isOn(), d == c.multiplier - 1);
    // The next day's spin must not find this one's lock.
    profile->RemoveTimer("wheel");
  }
}

TEST_F(BonusWheelTest, TheButtonLocksOneFrameAfterThePopUpClosesAndCountsDownFromTwentyThreeFiftyNineFiftyNine) {
  const int64_t before = profile->coins();
  EXPECT_TRUE(wheelButton().enable());
  EXPECT_TRUE(wheelButton().spinIt->activeSelf());
  SpinToPrize();
  CollectPrize();
  EXPECT_TRUE(wheelButton().enable()) << "the frame the pop-up closes";
  EXPECT_EQ(profile->coins(), before) << "not paid before its lock is saved";

  // This single frame carries out the payment and the lock together; the checks below look at both
  // the live profile and the save on disk.
  harness->advanceFrames(1);
  EXPECT_FALSE(wheelButton().enable());
  EXPECT_FALSE(button(wheelButton()).interactable());
  EXPECT_FALSE(wheelButton().spinIt->activeSelf());
  EXPECT_TRUE(wheelButton().timerBoard->node().activeSelf());
  EXPECT_EQ(wheelButton().timerLabel->text(), "23:59:59");
  EXPECT_EQ(int(OnDisk().timers.size()), 1);
  EXPECT_EQ(profile->coins(), before + prize().reward());
  EXPECT_EQ(OnDisk().coins, before + prize().reward());
  EXPECT_EQ(LedgerCount(KoCoinReason::Wheel), 1u);

  harness->advance(61);
  // 61 seconds after 23:59:59 the label has to read 23:58:58, which also checks the carry from
  // seconds into minutes.
  EXPECT_EQ(wheelButton().timerLabel->text(), "23:58:58");
  harness->click(prize().collectButton->node());  // a late press on the closed pop-up
  harness->advance(2);
  EXPECT_EQ(LedgerCount(KoCoinReason::Wheel), 1u);
}

TEST_F(BonusWheelTest, ARestartThirtyHoursLaterFindsTheButtonLockedUntilTheFirstTickUnlocksIt) {
  SpinToPrize();
  CollectPrize();
  harness->advanceFrames(1);
  const int64_t paid = profile->coins();

  // 30 hours exceed the 24-hour lock, so the saved timer has already run out when the lobby
  // starts. The button nevertheless begins locked, and the timer's first tick opens it.
  Restart(TimeSpan::FromHours(30));
  EXPECT_FALSE(wheelButton().enable()) << "the lobby's start found the timer and subscribed";
  harness->advanceFrames(1);
  EXPECT_TRUE(wheelButton().enable());
  EXPECT_TRUE(button(wheelButton()).interactable());
  EXPECT_FALSE(wheelButton().timerBoard->node().activeSelf());
  harness->advanceFrames(1);
  EXPECT_EQ(int(OnDisk().timers.size()), 0) << "the ended timer is gone from the save";
  // The end of the lock only frees the button; it must not pay anything.
  EXPECT_EQ(profile->coins(), paid);
}

// Where the game may be closed while the wheel pays, and what the next start must find.
struct WheelStop {
  const char* name;
  // A plain function pointer, which the lambdas in the table convert to because they capture
  // nothing. It takes the base fixture since WheelRestartTest is declared only after this struct.
  void (*reach)(LobbyFixture&);
  bool paid;
};

// The using lines make the inherited members public, so the lambdas in the table, which stand
// outside the class, can call them. Their downcast is valid because the test passes itself to
// reach.
class WheelRestartTest : public LobbyFixture, public ::testing::WithParamInterface<WheelStop> {
 public:
  using LobbyFixture::CollectPrize;
  using LobbyFixture::harness;
  using LobbyFixture::prize;
  using LobbyFixture::SpinToPrize;
};

TEST_P(WheelRestartTest, PaysThePrizeExactlyOnceWithItsLock) {
  TakeDailyReward();
  const int64_t before = profile->coins();
  GetParam().reach(*this);
  // Read before the restart, which replaces the lobby and with it the prize on display.
  const int64_t prizeCoins = prize().reward();
  ASSERT_GT(prizeCoins, 0);
  // Five minutes are far less than the lock, so a lock that was saved must still hold after the
  // restart.
  Restart(TimeSpan::FromMinutes(5));
  harness->advanceFrames(2);
  const bool locked = GetParam().paid;
  EXPECT_EQ(profile->coins(), before + (locked ? prizeCoins : 0));
  EXPECT_EQ(wheelButton().enable(), !locked);
  EXPECT_EQ(int(OnDisk().timers.size()), locked ? 1 : 0);
  // The same start again must not pay a second time whatever the first found.
  Restart();
  harness->advanceFrames(2);
  EXPECT_EQ(profile->coins(), before + (locked ? prizeCoins : 0));
  EXPECT_EQ(LedgerSum(KoCoinReason::Wheel), locked ? prizeCoins : 0);
}

// The stops follow the order of one payout. The first three end before the frame that pays, so the
// next start finds the old balance and a free button; the last adds that frame and finds coins and
// lock both saved.
INSTANTIATE_TEST_SUITE_P(
    AtEachStep, WheelRestartTest,
    ::testing::Values(
        WheelStop{"PrizeShown", [](LobbyFixture& f) { static_cast<WheelRestartTest&>(f).SpinToPrize(); }, false},
        WheelStop{"CollectPressed",
                  [](LobbyFixture& f) {
                    auto& t = static_cast<WheelRestartTest&>(f);
                    t.SpinToPrize();
                    t.harness->click(t.prize().collectButton->node());
                  },
                  false},
        WheelStop{"PopUpClosedTimerQueued",
                  [](LobbyFixture& f) {
                    auto& t = static_cast<WheelRestartTest&>(f);
                    t.SpinToPrize();
                    t.CollectPrize();
                  },
                  false},
        WheelStop{"TimerRegistered",
                  [](LobbyFixture& f) {
                    auto& t = static_cast<WheelRestartTest&>(f);
                    t.SpinToPrize();
                    t.CollectPrize();
                    t.harness->advanceFrames(1);
                  },
                  true}),
    [](const ::testing::TestParamInfo<WheelStop>& info) { return std::string(info.param.name); });

TEST_F(BonusWheelTest, ThePopUpBlocksTheLobbyWhileOpenAndLetsGoOnceClosed) {
  EXPECT_FALSE(wheelFrame().active());
  EXPECT_FALSE(wheelFrame().canvas->blocksRaycasts());
  harness->click(wheelButton().node());
  EXPECT_TRUE(wheelFrame().active());
  harness->advance(1);
  EXPECT_TRUE(wheelFrame().canvas->blocksRaycasts());
  EXPECT_FLOAT_EQ(wheel().node().GetComponent<platform::Image>()->alpha(), KoBonusWheelAnimation::kBackgroundAlpha);
  EXPECT_EQ(wheelFrame().content->localScale(), (platform::Vec2{1, 1}));
  const int64_t before = profile->coins();
  harness->click(present().node());  // under the open wheel: the present must not open
  harness->advanceFrames(2);
  EXPECT_TRUE(present().active());

  harness->engine().time().setTimeScale(0);  // a paused game still sees the pop-up close
  wheel().OnSpin();
  harness->engine().time().setTimeScale(1);
  // The spin was started while time stood still, so the prize can appear only after the scale is
  // back at 1.
  ASSERT_TRUE(harness->advanceUntil(wheel().duration + 2, [&] { return prize().active(); }));
  harness->advance(2);
  CollectPrize();
  // The pop-up leaves through a fade, so the canvas is checked only when the fade's length and a
  // small margin have passed.
  harness->advance(KoBonusWheelAnimation::kBackgroundSeconds + 0.1);
  EXPECT_FALSE(wheelFrame().active());
  EXPECT_FALSE(wheelFrame().canvas->blocksRaycasts());
  EXPECT_EQ(wheelFrame().content->localScale(), (platform::Vec2{0, 0}));
  EXPECT_EQ(profile->coins(), before + prize().reward());
}

TEST_F(BonusWheelTest, OnAndroidOnlyClosingTheWheelSchedulesItsNotificationForTwentyFourHours) {
  for (const char* platformName : {"StandaloneWindows", "Android"}) {
    profile->platform = platformName;
    // Drops what the previous pass scheduled, so the checks below see this platform's
    // notifications alone.
    notifications.scheduled.clear();
    SpinToPrize();
    CollectPrize();
    if (std::string(platformName) != "Android") {
      EXPECT_TRUE(notifications.scheduled.empty());
    } else {
      ASSERT_EQ(notifications.scheduled.size(), 1u);
      const KoLocalNotification& n = notifications.scheduled[0];
      EXPECT_EQ(n.Id, 1);
      EXPECT_EQ(n.Delay, TimeSpan::FromHours(24));
      EXPECT_EQ(n.Title, "Wheel Bonus Spin Is Ready!");
      EXPECT_EQ(n.Message, "Spin the wheel and get some $");
      EXPECT_EQ(n.Ticker, n.Message);
      EXPECT_TRUE(n.Sound && n.Vibrate && n.Light);
      EXPECT_EQ(n.SmallIcon, KoNotificationIcon::Star);
      EXPECT_EQ(n.SmallIconColor, (platform::Color{0, 0.6f, 1, 1}));
      EXPECT_EQ(n.LargeIcon, "app_icon");
    }
    // The lock is registered one frame after the pop-up closes. Removing the timer earlier would
    // find nothing, and the next pass would then meet a locked button.
    harness->advanceFrames(1);
    profile->RemoveTimer("wheel");
    Restart();
  }
}

}  // namespace
}  // namespace reelhall
