// The big-win celebration on a built machine screen: which spins it celebrates, that it holds
// the spin cycle until it closes, and that the coins reach the balance once, when won.
#include "machine/KoReelsAnimation.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBigWinAlert.h"
#include "panels/KoFreeGamePanel.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// At the fixture's bet of 1000: 20 lines at 50 a line.
constexpr int64_t kBet = 1000;

std::vector<std::string> OneSymbolStrips(const char* symbol) {
  std::string strip;
  for (int i = 0; i < 8; ++i) strip += std::string(i ? " " : "") + symbol;
  return {strip};
}

class Celebrating : public MachineFixture {
 protected:
  KoBigWinAlert& celebration() { return *screen.bigWinAlert; }
  void Skip() { harness.click(celebration().skipButton->node()); }
  // Skips the count, closes the pop-up and waits for its fade.
  void SkipToTheEnd() {
    Skip();
    Skip();
    harness.advance(KoAlert::kFadeOutSeconds + 0.05);
  }
  bool Evaluated() { return LedgerSum(KoCoinReason::Win) > 0; }
};

struct SpinCase {
  const char* name;
  std::vector<std::string> strips;
  int64_t win;
  const char* title;  // none: not celebrated
};
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class CelebratedSpins : public Celebrating, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(CelebratedSpins, AWinOfTenBetsOrMoreIsCelebratedAtItsTierAndPaidOnceWhenWon) {
  const SpinCase& c = GetParam();
  Build(WithStrips(FixtureMachineJson(), c.strips));
  ASSERT_EQ(screen.bottomPanel->totalBet(), kBet);
  const int64_t start = balance();
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return Evaluated(); }));
  EXPECT_EQ(LedgerSum(KoCoinReason::Win), c.win);
  EXPECT_EQ(balance(), start - kBet + c.win);
  if (!c.title) {
    EXPECT_FALSE(celebration().active());
    EXPECT_TRUE(idle());
    return;
  }
  harness.advanceFrames(1);
  EXPECT_TRUE(celebration().active());
  EXPECT_EQ(celebration().win(), c.win);
  EXPECT_FALSE(reels().enable()) << "the machine is busy while it celebrates";
  SkipToTheEnd();
  EXPECT_EQ(celebration().tierLabel->text(), c.title);
  EXPECT_TRUE(idle());
  // Nothing more reached the balance: one bet, one win.
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_EQ(balance(), start - kBet + c.win);
  EXPECT_EQ(settings->coins(), balance());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CelebratedSpins,
    ::testing::Values(SpinCase{"ThreeOfAKindOnEveryLineIsFourBets", kSmallWinStrips, 20 * 4 * 50, nullptr},
                      SpinCase{"FivesOfTheLowestSymbolAreTenBetsExactly", OneSymbolStrips("6"), 20 * 10 * 50,
                               "BIG WIN"},
                      SpinCase{"FivesOfSymbolFourAreTwentyFiveBetsExactly", OneSymbolStrips("4"), 20 * 25 * 50,
                               "HUGE WIN"},
                      SpinCase{"FivesOfSymbolTwoAreSixtyBets", kWinningStrips, 20 * 60 * 50, "MEGA WIN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Celebrating, AutoSpinWaitsForTheCelebrationThenForTheWinsShow) {
  Build(WithStrips(FixtureMachineJson(), kWinningStrips));
  reels().SetAutoSpin(true);
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return celebration().active(); }));
  EXPECT_FALSE(reels().reelAnimation()->presenting()) << "the wins show after their celebration";
  // It closes by itself; no spin starts meanwhile.
  ASSERT_TRUE(harness.advanceUntil(15, [&] { return !celebration().active() || BetsTaken() > 1; }));
  EXPECT_EQ(BetsTaken(), 1);
  EXPECT_TRUE(reels().reelAnimation()->presenting());
  harness.advance(KoReelsAnimation::kAllAtOnceSeconds - 0.1);
  EXPECT_EQ(BetsTaken(), 1);
  harness.advance(0.2);
  EXPECT_EQ(BetsTaken(), 2);
}

TEST_F(Celebrating, NoSpinStartsUnderTheCelebration) {
  Build(WithStrips(FixtureMachineJson(), kWinningStrips));
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return celebration().active(); }));
  harness.advance(1);
  reels().Spin();
  // The pop-up covers the spin button: the click lands on the celebration and skips its count.
  harness.click(screen.bottomPanel->spinButton->node());
  EXPECT_EQ(BetsTaken(), 1);
  EXPECT_TRUE(celebration().counted());
  EXPECT_EQ(celebration().shownAmount(), 20 * 60 * 50);
}

TEST_F(Celebrating, AFreeGameTotalIsCelebratedBeforeThePlayerCollectsIt) {
  Build(WithStrips(FixtureMachineJson(), kLosingStrips, kWinningStrips));
  screen.freeGamePanel->setFreeSpins(2);
  reels().setFreeGame(true);
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return !reels().freeGame(); }));
  // Free spins are not celebrated one by one: only their total, once they are over.
  EXPECT_TRUE(celebration().active());
  EXPECT_EQ(celebration().win(), 2 * 20 * 60 * 50);
  EXPECT_FALSE(screen.rewardAlert->active());
  EXPECT_FALSE(reels().enable());
  SkipToTheEnd();
  EXPECT_EQ(harness.sounds().PlayCount("big_win"), 1);
  EXPECT_TRUE(screen.rewardAlert->active());
  EXPECT_EQ(screen.rewardAlert->reward(), 2 * 20 * 60 * 50);
  EXPECT_TRUE(reels().enable());
  EXPECT_TRUE(changes.empty()) << "the total is paid by the reward pop-up's collect";
}

}  // namespace
}  // namespace reelhall::testing
