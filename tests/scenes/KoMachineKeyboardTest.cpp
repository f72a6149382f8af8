#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "scenes/KoMachineScreen.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBigWinAlert.h"
#include "platform/CanvasGroup.h"

namespace reelhall::testing {
namespace {

using platform::Key;

class MachineKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.UseTestMachine();
    fixture.Open();
    fixture.profile.setMaxStep(5);
  }
  int64_t balance() { return fixture.panel().coins->bank(); }
  bool idle() { return fixture.reels().enable(); }
  void Tap(Key key) {
    fixture.KeyDown(key);
    fixture.KeyUp(key);
  }

  SceneFixture fixture;
};

TEST_F(MachineKeys, SpaceSpinsOnReleaseAndTakesTheBet) {
  const int64_t before = balance();
  const int64_t bet = fixture.panel().totalBet();
  ASSERT_GT(bet, 0);
  fixture.KeyDown(Key::Space);
  EXPECT_EQ(balance(), before) << "the press only starts timing the hold";
  fixture.KeyUp(Key::Space);
  EXPECT_FALSE(idle()) << "the reels turn";
  EXPECT_EQ(balance(), before - bet);
  EXPECT_TRUE(fixture.harness.advanceUntil(10, [&] { return idle(); }));
  EXPECT_FALSE(fixture.reels().autoSpin());
}

TEST_F(MachineKeys, HoldingSpaceStartsAutoSpinAndTheNextPressStopsIt) {
  fixture.KeyDown(Key::Space);
  fixture.harness.advance(0.5);
  EXPECT_FALSE(fixture.reels().autoSpin()) << "0.5 s is not a hold yet";
  fixture.harness.advance(0.7);
  EXPECT_TRUE(fixture.reels().autoSpin());
  fixture.KeyUp(Key::Space);

  fixture.KeyDown(Key::Space);
  EXPECT_FALSE(fixture.reels().autoSpin()) << "a press during auto-spin stops it at once";
  fixture.KeyUp(Key::Space);
}

TEST_F(MachineKeys, KeyRepeatsOfAHeldSpaceDoNotRestartTheHold) {
  fixture.KeyDown(Key::Space);
  fixture.harness.advance(0.8);
  platform::InputEvent repeat;
  repeat.kind = platform::InputEvent::Kind::KeyDown;
  repeat.key = Key::Space;
  repeat.repeat = true;
  fixture.harness.engine().input().Dispatch(repeat);
  fixture.harness.advance(0.4);
  EXPECT_TRUE(fixture.reels().autoSpin()) << "the hold counts from the first press";
  fixture.KeyUp(Key::Space);
}

TEST_F(MachineKeys, UpDownAndMMoveTheBetStepWithinTheLadder) {
  struct Case {
    Key key;
    int32_t from;
    int32_t expected;
  };
  for (const Case& c : {Case{Key::Up, 0, 1}, Case{Key::Up, 5, 5}, Case{Key::Down, 3, 2}, Case{Key::Down, 0, 0},
                        Case{Key::M, 1, 5}}) {
    fixture.panel().setStep(c.from);
    Tap(c.key);
    EXPECT_EQ(fixture.panel().step(), c.expected) << "from step " << c.from;
  }
}

TEST_F(MachineKeys, BetKeysDoNothingWhileTheReelsTurn) {
  Tap(Key::Space);
  ASSERT_FALSE(idle());
  const int32_t step = fixture.panel().step();
  Tap(Key::Up);
  Tap(Key::M);
  EXPECT_EQ(fixture.panel().step(), step);
}

TEST_F(MachineKeys, BetKeysDoNothingDuringAFreeGame) {
  fixture.panel().setStep(2);
  fixture.reels().setFreeGame(true);
  fixture.reels().freeGamePanel->setFreeSpins(3);
  for (Key key : {Key::Up, Key::Down, Key::M}) Tap(key);
  EXPECT_EQ(fixture.panel().step(), 2);
}

TEST_F(MachineKeys, EscapeCollectsTheRewardPopUpOnceItsButtonsAreLive) {
  auto& alert = dynamic_cast<KoAlertRewardAnim&>(*fixture.reels().rewardAlert);
  const int64_t before = balance();
  alert.AppearWithReward(500, nullptr);
  fixture.harness.advanceFrames(1);
  ASSERT_TRUE(alert.active());

  ASSERT_TRUE(fixture.harness.advanceUntil(5, [&] { return alert.innerCanvas->interactable(); }));
  Tap(Key::Space);
  EXPECT_TRUE(idle()) << "the pop-up covers the machine: Space does not spin under it";
  Tap(Key::Escape);
  EXPECT_TRUE(fixture.harness.advanceUntil(5, [&] { return !alert.active(); }));
  fixture.harness.advance(2);
  EXPECT_EQ(balance(), before + 500);
  Tap(Key::Escape);  // nothing left to close
  EXPECT_EQ(balance(), before + 500);
}

// Space and Enter click a celebration as the mouse does; neither spins the machine under it.
class CelebrationKeys : public MachineKeys, public ::testing::WithParamInterface<Key> {};

TEST_P(CelebrationKeys, TheFirstPressSkipsTheCountTheSecondClosesTheCelebration) {
  auto& celebration = dynamic_cast<KoBigWinAlert&>(*fixture.reels().winCelebration);
  const int64_t before = balance();
  int closed = 0;
  celebration.Celebrate(50 * fixture.panel().totalBet(), fixture.panel().totalBet(), [&] { ++closed; });
  fixture.harness.advance(1.0);
  ASSERT_FALSE(celebration.counted());
  Tap(GetParam());
  EXPECT_TRUE(celebration.counted());
  EXPECT_EQ(celebration.shownAmount(), celebration.win());
  EXPECT_TRUE(celebration.active());
  Tap(GetParam());
  EXPECT_TRUE(fixture.harness.advanceUntil(1, [&] { return !celebration.active(); }));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(balance(), before) << "no spin started under the celebration";
}

INSTANTIATE_TEST_SUITE_P(Keys, CelebrationKeys, ::testing::Values(Key::Space, Key::Enter),
                         [](const auto& info) { return info.param == Key::Space ? "Space" : "Enter"; });

TEST_F(MachineKeys, EscapeClosesTheCelebrationAtOnce) {
  auto& celebration = dynamic_cast<KoBigWinAlert&>(*fixture.reels().winCelebration);
  int closed = 0;
  celebration.Celebrate(50 * fixture.panel().totalBet(), fixture.panel().totalBet(), [&] { ++closed; });
  fixture.harness.advance(1.0);
  Tap(Key::Escape);
  EXPECT_TRUE(fixture.harness.advanceUntil(1, [&] { return !celebration.active(); }));
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace reelhall::testing
