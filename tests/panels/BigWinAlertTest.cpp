// The big-win celebration: the tier of a win, the count-up the player can skip, the tiers it
// rises through with their sounds and coins, and its closing, which runs the machine's
// continuation once and pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "panels/KoBigWinAlert.h"
#include "panels/PanelFixture.h"
#include "platform/Particles.h"

namespace reelhall {
namespace {

// With this bet a win of 1000 coins is one bet, so the tiers start at 10'000, 25'000 and 50'000.
constexpr int64_t kBet = 1000;

struct TierCase {
  const char* name;
  int64_t win;
  int64_t totalBet;
  KoWinTier tier;
  const char* title;  // what the celebration ends on
  const char* sound;  // the last tier's sound
};
// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const TierCase& c, std::ostream* out) { *out << c.name; }

// Each tier is tested at its first coin and one coin below it, so the ratio must not be rounded
// up: 9'999 is still no big win. A bet of 0 gives no tier whatever the win.
const TierCase kTierCases[] = {
    {"NineNinetyNineHundredthsOfTenBets", 9'990, kBet, KoWinTier::None, "", ""},
    {"OneCoinShortOfTenBets", 9'999, kBet, KoWinTier::None, "", ""},
    {"TenBets", 10'000, kBet, KoWinTier::Big, "BIG WIN", "big_win"},
    {"OneCoinShortOfTwentyFiveBets", 24'999, kBet, KoWinTier::Big, "BIG WIN", "big_win"},
    {"TwentyFiveBets", 25'000, kBet, KoWinTier::Huge, "HUGE WIN", "huge_win"},
    {"OneCoinShortOfFiftyBets", 49'999, kBet, KoWinTier::Huge, "HUGE WIN", "huge_win"},
    {"FiftyBets", 50'000, kBet, KoWinTier::Mega, "MEGA WIN", "mega_win"},
    {"AThousandBets", 1'000'000, kBet, KoWinTier::Mega, "MEGA WIN", "mega_win"},
    {"TenCoinsAtABetOfOne", 10, 1, KoWinTier::Big, "BIG WIN", "big_win"},
    {"AnyWinWithoutABet", 50'000, 0, KoWinTier::None, "", ""},
};

class Celebration : public testing::PanelFixture {
 protected:
  // The alert is built on top of the finished screen and gets one frame before a test uses it.
  void SetUp() override {
    BuildScreen();
    alert = &KoBigWinAlert::Build(harness.scene());
    harness.advanceFrames(1);
  }
  void Celebrate(int64_t win, int64_t totalBet = kBet) {
    // The continuation only counts its calls, so a test can tell not run, run once and run twice
    // apart.
    alert->Celebrate(win, totalBet, [this] { ++closed; });
  }
  std::string Title() const { return alert->tierLabel->text(); }
  std::string Amount() const { return alert->amountLabel->text(); }
  void Click() { harness.click(alert->skipButton->node()); }
  // Seconds from the start until the count has counted `bets` of a win of `winBets`.
  static double WhenCounted(double bets, double winBets, KoWinTier tier) {
    // The count is linear and starts after the opening. For 24 of 60 bets this is the opening plus
    // 0.4 of the tier's count time; the tier is the one the full win reaches, not the one on show.
    return KoAlert::kOpeningSeconds + KoBigWinAlert::CountSeconds(tier) * bets / winBets;
  }

  KoBigWinAlert* alert = nullptr;
  int closed = 0;
};

class CelebrationTiers : public Celebration, public ::testing::WithParamInterface<TierCase> {};

TEST_P(CelebrationTiers, AWinIsCelebratedFromTenBetsAtTheTierItReaches) {
  const TierCase& c = GetParam();
  EXPECT_EQ(KoWinTiers::Of(c.win, c.totalBet), c.tier);
  // Wins below the first tier are not celebrated, so only their classification is checked.
  if (c.tier == KoWinTier::None) return;
  Celebrate(c.win, c.totalBet);
  Click();  // straight to the full amount
  EXPECT_EQ(Title(), c.title);
  EXPECT_EQ(alert->shownTier(), c.tier);
  EXPECT_EQ(harness.sounds().PlayCount(c.sound), 1);
}

INSTANTIATE_TEST_SUITE_P(Wins, CelebrationTiers, ::testing::ValuesIn(kTierCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Celebration, TheCountRisesThroughTheTiersWithTheirSoundsWhileCoinsFly) {
  Celebrate(60'000);  // 60 bets: MEGA
  EXPECT_EQ(Title(), "BIG WIN");
  EXPECT_EQ(harness.sounds().PlayCount("big_win"), 1);
  EXPECT_EQ(harness.sounds().PlayCount("Win_0"), 0) << "the tiers' sounds replace the pop-up fanfare";
  // Gives times from the start of the celebration, while advance takes a duration; the steps below
  // therefore subtract the previous time.
  const auto at = [](double bets) { return WhenCounted(bets, 60, KoWinTier::Mega); };

  harness.advance(at(24));
  EXPECT_EQ(Title(), "BIG WIN");
  EXPECT_LT(alert->shownAmount(), 25'000);
  EXPECT_GT(alert->coins->particleCount(), 0u);
  // The checks stand one bet to either side of the 25 and 50 bet thresholds, so the length of a
  // frame cannot decide the result.
  harness.advance(at(26) - at(24));
  EXPECT_EQ(Title(), "HUGE WIN");
  EXPECT_EQ(harness.sounds().PlayCount("huge_win"), 1);
  harness.advance(at(51) - at(26));
  EXPECT_EQ(Title(), "MEGA WIN");
  EXPECT_EQ(harness.sounds().PlayCount("mega_win"), 1);
  EXPECT_FALSE(alert->counted());

  harness.advance(at(60) - at(51) + 0.05);
  EXPECT_TRUE(alert->counted());
  EXPECT_EQ(Amount(), "<sprite=0> 60,000");
  // Passing through later tiers must not play an earlier sound again.
  EXPECT_EQ(harness.sounds().PlayCount("big_win"), 1);
  EXPECT_EQ(harness.sounds().PlayCount("mega_win"), 1);
}

// A skip while the ribbon still opens and one while the coins count end alike.
class CelebrationSkip : public Celebration, public ::testing::WithParamInterface<double> {};

TEST_P(CelebrationSkip, TheFirstClickJumpsToTheFullAmountAndTheSecondCloses) {
  Celebrate(60'000);
  harness.advance(GetParam());
  EXPECT_LT(alert->shownAmount(), 60'000);
  Click();
  EXPECT_EQ(Amount(), "<sprite=0> 60,000");
  EXPECT_EQ(Title(), "MEGA WIN");
  // The count does not come back: the full amount stays until the pop-up closes.
  harness.advance(1.0);
  EXPECT_EQ(Amount(), "<sprite=0> 60,000");
  EXPECT_TRUE(alert->active());
  EXPECT_EQ(closed, 0);

  Click();
  // The fade has already begun, so this press must neither restart it nor queue a second
  // continuation.
  Click();  // pressed again during the fade
  EXPECT_EQ(closed, 0) << "the machine goes on once the pop-up has gone";
  harness.advance(KoAlert::kFadeOutSeconds + 0.05);
  EXPECT_FALSE(alert->active());
  EXPECT_EQ(closed, 1);
  // Waits beyond the time after which the pop-up closes by itself, to show that this timer does
  // not run the continuation again.
  harness.advance(KoBigWinAlert::kShowSeconds + 1);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ledger.empty()) << "the win was paid when it was won";
}

// The two moments must lie on different sides of kOpeningSeconds; otherwise both would get the
// same name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Moments, CelebrationSkip, ::testing::Values(0.2, 1.5), [](const auto& info) {
  return info.param < KoAlert::kOpeningSeconds ? "WhileTheRibbonOpens" : "WhileCounting";
});

TEST_F(Celebration, ItClosesByItselfAFewSecondsAfterTheCountEnds) {
  Celebrate(10'000);
  const double counted = WhenCounted(10, 10, KoWinTier::Big);
  // kShowSeconds runs from the end of the count, so the pop-up is still up 0.1 seconds before it
  // elapses. The next advance covers that 0.1, the fade and 0.1 to spare.
  harness.advance(counted + KoBigWinAlert::kShowSeconds - 0.1);
  EXPECT_TRUE(alert->active());
  EXPECT_EQ(Amount(), "<sprite=0> 10,000");
  EXPECT_EQ(closed, 0);
  harness.advance(0.2 + KoAlert::kFadeOutSeconds);
  EXPECT_FALSE(alert->active());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(ledger.empty());
}

TEST_F(Celebration, ClosingItAsEveryPopUpClosesStillRunsTheContinuationOnce) {
  Celebrate(30'000);
  harness.advance(1.0);
  alert->Answer();  // what Esc does to the pop-up on top
  alert->Answer();
  harness.advance(KoAlert::kFadeOutSeconds + 0.05);
  EXPECT_FALSE(alert->active());
  EXPECT_EQ(closed, 1);
}

TEST_F(Celebration, ANewCelebrationStartsFromNothing) {
  Celebrate(60'000);
  // The first click ends the count and the second closes, which leaves the alert at MEGA and
  // 60,000 before it is used again.
  Click();
  Click();
  harness.advance(KoAlert::kFadeOutSeconds + 0.05);
  Celebrate(12'000);
  EXPECT_EQ(Title(), "BIG WIN");
  // Neither the old amount nor the old tier may show, even for the first frame of the new count.
  EXPECT_EQ(Amount(), "<sprite=0> 0");
  harness.advance(WhenCounted(12, 12, KoWinTier::Big) + 0.05);
  EXPECT_EQ(Title(), "BIG WIN");
  EXPECT_EQ(Amount(), "<sprite=0> 12,000");
}

}  // namespace
}  // namespace reelhall
