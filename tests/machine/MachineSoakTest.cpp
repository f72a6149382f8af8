// 2,000 automatic spins with free games on the virtual clock: every coin is accounted for
// exactly once, the machine never stalls and no node is left behind.
#include <optional>

#include "machine/KoReelsAnimation.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoLevelUpAlert.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// Three scatters in the base game start three free spins; a scatter win in a free game adds one.
class FreeSpinReels : public KoReels {
 public:
  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override {
    KoReels::ScatterEvent(scatterCount, symbolType);
    if (!freeGame()) {
      awarded += 3;
      freeGamePanel->setFreeSpins(3);
      setFreeGame(true);
    } else {
      awarded += 1;
      freeGamePanel->setFreeSpins(freeGamePanel->freeSpins() + 1);
    }
  }
  int awarded = 0;  // free spins given out
};

// Short reel timings keep 2,000 spins to a few virtual hours; frames of 0.1 s keep them cheap.
nlohmann::json QuickMachine() {
  nlohmann::json machine = FixtureMachineJson();
  machine["timings"] = {{"rollTimes", 10},          {"minSpinDuration", 0.3}, {"eachReelStopDelay", 0.05},
                        {"startDuration", 0.05},     {"bounceDuration", 0.05}, {"eachReelStartDelay", 0.02},
                        {"reelPauseDelay", 0.2}};
  return machine;
}

class Soak : public MachineFixture {
 protected:
  Soak() : MachineFixture({.framesPerSecond = 10}) {}

  bool PopUpOpen() {
    for (KoAlertRewardAnim* popup : {screen.rewardAlert, static_cast<KoAlertRewardAnim*>(screen.levelUpAlert)})
      if (popup->active()) return true;
    return false;
  }
  int64_t LedgerTotal() {
    int64_t sum = 0;
    for (const KoCoinChange& change : changes) sum += change.amount;
    return sum;
  }
  void CollectPopUps() {
    for (KoAlertRewardAnim* popup : {screen.rewardAlert, static_cast<KoAlertRewardAnim*>(screen.levelUpAlert)})
      if (popup->active()) harness.click(popup->collectButton->node());
  }
};

TEST_F(Soak, TwoThousandAutoSpinsAccountForEveryCoinOnceAndLeaveNoNodeBehind) {
  Build<FreeSpinReels>(QuickMachine(), [](KoGameSettings& profile) { profile.setCoins(100'000'000); });
  KoSpinCounters counters;
  std::optional<platform::ScopedInstance<KoSpinCounters>> counting(std::in_place, counters);
  std::vector<int64_t> freeGameTotals;
  reels().FreeGameValueChangedEvent.Subscribe(
      [&](bool on) {
        if (!on) freeGameTotals.push_back(screen.freeGamePanel->win());
      },
      this);
  const int64_t start = balance();
  const int nodes = CountNodes(harness.scene());

  reels().SetAutoSpin(true);
  while (counters.numSpins < 2000) {
    const int before = counters.numSpins;
    ASSERT_TRUE(harness.advanceUntil(30, [&] {
      return counters.numSpins > before || PopUpOpen() || (!reels().autoSpin() && !reels().freeGame() && idle());
    })) << "the machine stalled after spin " << before;
    CollectPopUps();
    // A scatter turns auto-spin off; the player turns it back on.
    if (!reels().autoSpin() && !reels().freeGame() && idle()) reels().SetAutoSpin(true);
    ASSERT_EQ(balance(), start + LedgerTotal());
    ASSERT_EQ(settings->coins(), balance());
  }

  // A free game still running plays out; auto-spin ends with it.
  reels().SetAutoSpin(false);
  ASSERT_TRUE(harness.advanceUntil(60, [&] { return idle() && !reels().freeGame(); }));
  counting.reset();  // the spins counted end here; the bets counted below must match them
  const int freeSpins = static_cast<FreeSpinReels&>(reels()).awarded;
  harness.advance(5);
  CollectPopUps();
  harness.advance(1);
  CollectPopUps();
  harness.advance(1);
  reels().reelAnimation()->StopAnimatePlayLines();
  harness.advanceFrames(2);

  // Each change of the ledger starts from the balance the one before left.
  int64_t running = start;
  for (const KoCoinChange& change : changes) {
    running += change.amount;
    ASSERT_EQ(change.balance, running);
    ASSERT_NE(change.reason, KoCoinReason::Unspecified);
  }
  EXPECT_EQ(running, balance());
  // One bet per paid spin, at most one win per paid spin, and free spins cost nothing.
  int bets = 0, winsSinceBet = 0;
  for (const KoCoinChange& change : changes) {
    if (change.reason == KoCoinReason::Bet) {
      ++bets;
      winsSinceBet = 0;
      EXPECT_EQ(change.amount, -screen.bottomPanel->totalBet());
    } else if (change.reason == KoCoinReason::Win) {
      EXPECT_EQ(++winsSinceBet, 1);
    }
  }
  EXPECT_EQ(bets + freeSpins, counters.numSpins);
  EXPECT_GT(freeSpins, 0) << "the soak should run free games too";
  // Every free game total with coins in it was collected exactly once.
  int64_t expected = 0;
  for (int64_t total : freeGameTotals) expected += total > 0 ? total : 0;
  EXPECT_EQ(LedgerSum(KoCoinReason::Reward), expected);
  EXPECT_FALSE(PopUpOpen());
  EXPECT_EQ(CountNodes(harness.scene()), nodes);
}

}  // namespace
}  // namespace reelhall::testing
