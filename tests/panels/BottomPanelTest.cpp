/*
 * Checks the bottom panel, which holds the bet step, starts spins and passes wins to the balance.
 * Buttons and direct calls move the step along a ladder of bets capped by the player's level, and
 * the step also sets the reels' entryRTP. Coins move through the bank panel, whose changes the
 * fixture records in a ledger, so tests compare bank, profile and ledger sum. Three derived panels
 * remember their step in the profile. The zombie panel holds a win back until it is collected or
 * staked in a gamble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "panels/PanelFixture.h"

namespace reelhall {
namespace {

using testing::PanelFixture;

class BottomPanelTest : public PanelFixture {};

TEST_F(BottomPanelTest, TheBetStepsAlongTheLadderWithinMaxStep) {
  profile->setLevel(10);  // opens steps 0 to 3
  BuildScreen();
  struct Move {
    int change;  // +1, -1, or 0 for max bet
    int step;
    int64_t bet;
  };
  // The moves run in order on one panel, so each row starts from the step of the row before. A
  // step below 0 or above 3 leaves the bet as it is, and 0 jumps to the highest open step.
  for (const Move& m : {Move{-1, 0, 1000}, Move{+1, 1, 2000}, Move{+1, 2, 3000}, Move{0, 3, 5000},
                        Move{+1, 3, 5000}, Move{-1, 2, 3000}}) {
    m.change == 0 ? bottom->OnBetMax() : bottom->OnChangeMultipiler(m.change);
    EXPECT_EQ(bottom->step(), m.step);
    EXPECT_EQ(bottom->totalBet(), m.bet);
  }
  // The label is updated over time, so it is read only after a short wait, while step() and
  // totalBet() change at once.
  harness.advance(0.3);
  EXPECT_EQ(bottom->betLabel->text(), "3000");
}

TEST_F(BottomPanelTest, PlusAtTheTopStepShakesTheBetLabelWithAKnockAndBelowItOnlyStepsUp) {
  profile->setLevel(10);  // opens steps 0 to 3
  BuildScreen();
  platform::Node& label = bottom->betLabel->node();
  // Taken before any press, so every case measures the shake from the true resting place.
  const platform::Vec2 home = label.anchoredPosition();
  struct Case {
    int step;  // where "+" is pressed
    bool atTop;
  };
  // The steps must rise, since the loop below can only step up. The press in the second case
  // already moves the panel from 2 to 3, where the third case starts.
  for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.step);
    while (bottom->step() < c.step) bottom->OnChangeMultipiler(+1);
    harness.advance(1);
    // Drops the sounds made while stepping up, so the count below belongs to the single press.
    harness.sounds().ClearCalls();
    harness.click(*bottom->node().FindInDescendants("BetPlus"));
    float furthest = 0;
    // A shake swings back and forth, so the largest distance over 20 frames is kept; a single
    // frame could catch the label near its place.
    for (int frame = 0; frame < 20; ++frame) {
      harness.advanceFrames(1);
      furthest = std::max(furthest, std::fabs(label.anchoredPosition().x - home.x));
      EXPECT_EQ(label.anchoredPosition().y, home.y);
    }
    EXPECT_EQ(furthest > 2, c.atTop) << "furthest " << furthest;
    EXPECT_EQ(harness.sounds().PlayCount("bet_limit"), c.atTop ? 1 : 0);
    EXPECT_EQ(bottom->step(), c.atTop ? c.step : c.step + 1);
    harness.advance(KoBottomPanel::kTopStepShakeSeconds);
    EXPECT_EQ(label.anchoredPosition(), home) << "back in its place";
  }
}

TEST_F(BottomPanelTest, TheBetLabelIsLeftAloneWhenTheBetDoesNotChange) {
  BuildScreen();
  // Lets the first update of the label finish, or it could overwrite the marker by itself.
  harness.advance(0.3);
  bottom->betLabel->setText("marker");
  bottom->OnChangeMultipiler(-1);  // already at step 0
  harness.advance(0.3);
  EXPECT_EQ(bottom->betLabel->text(), "marker");
}

TEST_F(BottomPanelTest, TheStepGivesTheControllerItsEntryRTP) {
  BuildScreen();
  auto& reels = harness.scene().AddChild("Reels").AddComponent<KoReels>();
  // The reels are joined after the screen was built, so they get their value with the next change
  // of step.
  bottom->reels = &reels;
  bottom->OnChangeMultipiler(+1);
  EXPECT_FLOAT_EQ(reels.entryRTP, 0.915f);
  bottom->OnChangeMultipiler(-1);
  EXPECT_FLOAT_EQ(reels.entryRTP, 0.900f);
}

TEST_F(BottomPanelTest, AMissingControllerIsReportedAndThePanelStillWorks) {
  BuildScreen();
  // BuildScreen sets no reels here, and the panel reports that through the fixture's error list.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "'reels' Object is not set in Bottom Panel"), errors.end());
  bottom->OnChangeMultipiler(+1);
  EXPECT_EQ(bottom->totalBet(), 2000);
}

TEST_F(BottomPanelTest, ASpinIsAffordableExactlyWhenTheBalanceCoversTheBet) {
  BuildScreen();
  coins().setBank(1000);
  EXPECT_TRUE(bottom->CanSpin());
  coins().setBank(999);
  EXPECT_FALSE(bottom->CanSpin());
}

TEST_F(BottomPanelTest, AWinCreditsTheBalanceOnce) {
  BuildScreen();
  const int64_t before = profile->coins();
  bottom->setWin(2500);
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].amount, 2500);
  EXPECT_EQ(ledger[0].reason, KoCoinReason::Win);
  EXPECT_EQ(profile->coins(), before + 2500);
  EXPECT_EQ(bottom->winLabel->text(), "2500");

  // Zero and negative wins add no ledger entry and take nothing from the balance; the label shows
  // 0.
  bottom->setWin(0);
  bottom->WinAmount(-300);
  EXPECT_EQ(ledger.size(), 1u);
  EXPECT_EQ(profile->coins(), before + 2500);
  EXPECT_EQ(bottom->winLabel->text(), "0");
}

TEST_F(BottomPanelTest, EveryBalanceChangeReachesTheLedgerAndTheProfile) {
  BuildScreen();
  const int64_t start = profile->coins();
  coins().Add(-bottom->totalBet(), false, KoCoinReason::Bet);
  bottom->setWin(1800);
  coins().Add(700, true, KoCoinReason::Reward);
  KoBankCoinPanel::PurchaseSucceededEvent.Invoke(50000);
  // Gives the coin text time to reach the final balance before it is compared.
  harness.advance(1.5);
  EXPECT_EQ(profile->coins(), start + LedgerSum());
  EXPECT_EQ(coins().bank(), profile->coins());
  EXPECT_EQ(ledger.back().reason, KoCoinReason::Purchase);
  EXPECT_EQ(coins().text->text(), KoUtilities::FormatNumber(float(profile->coins())));
}

TEST_F(BottomPanelTest, SetEnableSwitchesEveryButtonButTheGamble) {
  BuildScreen();
  platform::Node& gamble = bottom->node().AddChild("Gamble");
  gamble.setTag(KoZLBottomPanel::kGambleTag);
  // Collected when the panel is created, like every button of the screen.
  auto& gambleButton = gamble.AddComponent<platform::Button>();
  // The second panel is put together outside the scene with its buttons first, because a button
  // added after the panel component would not be in its list.
  auto panelNode = std::make_unique<platform::Node>("Second");
  panelNode->AddComponent<platform::Button>();
  auto* lit = &panelNode->AddChild("Gamble").AddComponent<platform::Button>();
  lit->node().setTag(KoZLBottomPanel::kGambleTag);
  auto& panel = panelNode->AddComponent<KoBottomPanel>();
  harness.scene().AddChild(std::move(panelNode));

  panel.SetEnable(true);
  panel.SetEnable(false);
  // After switching off, only the tagged button is still interactable: SetEnable passes over it.
  for (platform::Button* b : panel.buttons()) EXPECT_EQ(b->interactable(), b == lit);
  panel.SetEnable(true);
  for (platform::Button* b : panel.buttons()) EXPECT_TRUE(b->interactable());
  EXPECT_TRUE(gambleButton.interactable());

  bottom->setEnableSpin(false);
  EXPECT_FALSE(bottom->spinButton->interactable());
}

TEST_F(BottomPanelTest, TheBetButtonsOfTheDefaultPanelStepTheBet) {
  profile->setLevel(5);
  BuildScreen();
  harness.click(*bottom->node().Find("BetPlus"));
  EXPECT_EQ(bottom->totalBet(), 2000);
  // Level 5 opens steps 0 to 2, so max bet stops at 3000 here and not at the 5000 that level 10
  // allows.
  harness.click(*bottom->node().Find("MaxBet"));
  EXPECT_EQ(bottom->totalBet(), 3000);
  harness.click(*bottom->node().Find("BetMinus"));
  EXPECT_EQ(bottom->totalBet(), 2000);
}

// Each remembering panel keeps its own profile field.
struct Memory {
  const char* name;
  int32_t (KoGameSettings::*get)() const;
  void (KoGameSettings::*set)(int32_t);
};

template <class Panel>
class RememberingPanelTest : public PanelFixture {};

using RememberingPanels = ::testing::Types<KoLFBottomPanel, KoCSBottomPanel, KoZLBottomPanel>;
TYPED_TEST_SUITE(RememberingPanelTest, RememberingPanels);

// The overloads are chosen by the pointer's type alone. The tests pass a null pointer of the panel
// type, so it must not be dereferenced.
Memory MemoryOf(const KoLFBottomPanel*) {
  return {"viredOradBetStep", &KoGameSettings::viredOradBetStep, &KoGameSettings::setViredOradBetStep};
}
Memory MemoryOf(const KoCSBottomPanel*) {
  return {"classicSevenBetStep", &KoGameSettings::classicSevenBetStep, &KoGameSettings::setClassicSevenBetStep};
}
Memory MemoryOf(const KoZLBottomPanel*) {
  return {"dirediruvoBetStep", &KoGameSettings::dirediruvoBetStep, &KoGameSettings::setDirediruvoBetStep};
}

TYPED_TEST(RememberingPanelTest, StartsAtTheRememberedStepCappedByMaxStepAndSavesNewSteps) {
  const Memory memory = MemoryOf(static_cast<const TypeParam*>(nullptr));
  SCOPED_TRACE(memory.name);
  this->profile->setLevel(10);  // maxStep 3
  (this->profile.get()->*memory.set)(7);
  this->template BuildScreen<TypeParam>();
  EXPECT_EQ(this->bottom->step(), 3);
  EXPECT_EQ(this->bottom->totalBet(), 5000);

  // The remembered 7 was capped to 3, so one step down gives 2, and that is what must be saved.
  this->bottom->OnChangeMultipiler(-1);
  EXPECT_EQ((this->OnDisk().*(&KoGameData::maxStep)), 3);
  EXPECT_EQ((this->profile.get()->*memory.get)(), 2);
  // A second settings object reads the file itself, which shows that the step was written and not
  // just kept in memory.
  KoGameSettings reader(SaveStorage::Disk());
  reader.Load();
  EXPECT_EQ((reader.*memory.get)(), 2) << "the step is in the save file";
}

TYPED_TEST(RememberingPanelTest, ACorruptRememberedStepFallsBackToTheFirstStep) {
  const Memory memory = MemoryOf(static_cast<const TypeParam*>(nullptr));
  (this->profile.get()->*memory.set)(-4);
  this->template BuildScreen<TypeParam>();
  EXPECT_EQ(this->bottom->step(), 0);
  EXPECT_EQ(this->bottom->totalBet(), 1000);
}

TEST_F(BottomPanelTest, TheBasePanelStartsAtTheFirstStepEveryVisit) {
  // All three remembered steps are set to 1, so the base panel would start at 2000 if it read any
  // of them.
  profile->setViredOradBetStep(1);
  profile->setClassicSevenBetStep(1);
  profile->setDirediruvoBetStep(1);
  BuildScreen();
  EXPECT_EQ(bottom->step(), 0);
  EXPECT_EQ(bottom->totalBet(), 1000);
}

TEST_F(BottomPanelTest, TheZombiePanelLeavesAWinToItsGambleButton) {
  BuildScreen<KoZLBottomPanel>();
  auto* zombie = static_cast<KoZLBottomPanel*>(bottom);
  auto& gamble = bottom->node().AddChild("Gamble").AddComponent<platform::Button>();
  zombie->gambleButton = &gamble;
  bottom->setWin(900);
  EXPECT_TRUE(gamble.interactable());
  EXPECT_TRUE(ledger.empty());
  bottom->setWin(0);
  EXPECT_FALSE(gamble.interactable());
}

// A zombie panel with its gamble button; the gamble only records the stakes it is handed.
class ZombiePanelTest : public BottomPanelTest, public KoGambleOpener {
 protected:
  void SetUp() override {
    BuildScreen<KoZLBottomPanel>();
    zombie = static_cast<KoZLBottomPanel*>(bottom);
    // The opener has to be in place before the gamble button can hand over a stake; the fixture
    // plays that part itself.
    zombie->gamble = this;
    zombie->AddGambleButton();
    harness.advanceFrames(1);
    start = coins().bank();
  }
  // Taking the stake at once is what empties the panel's waiting win. The callback may be empty,
  // so it is tested before the call.
  void Appear(int64_t stake, std::function<void()> takeStake) override {
    stakes.push_back(stake);
    if (takeStake) takeStake();
  }
  void ExpectLedgerBalanced() {
    // The balance must equal the starting balance plus all recorded changes, so coins moved
    // without a ledger entry fail here.
    EXPECT_EQ(coins().bank(), start + LedgerSum());
    EXPECT_EQ(profile->coins(), coins().bank());
  }
  std::vector<int64_t> Wins() const {
    std::vector<int64_t> wins;
    for (const KoCoinChange& c : ledger)
      if (c.reason == KoCoinReason::Win) wins.push_back(c.amount);
    return wins;
  }

  KoZLBottomPanel* zombie = nullptr;
  std::vector<int64_t> stakes;
  int64_t start = 0;
};

TEST_F(ZombiePanelTest, AWinTakenWithoutGamblingIsPaidOnceWhicheverWayItIsTaken) {
  struct Case {
    const char* way;
    std::function<void(KoZLBottomPanel&)> take;
    bool paysABet;
  };
  const Case cases[] = {
      {"the next spin's bet", [](KoZLBottomPanel& p) { p.PayBet(); }, true},
      {"the grave bonus's collect", [](KoZLBottomPanel& p) { p.CollectWin(); }, false},
      {"a cleared win", [](KoZLBottomPanel& p) { p.setWin(0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // The cases share one panel, so the ledger and the starting balance are reset together before
    // each.
    ledger.clear();
    start = coins().bank();
    bottom->setWin(900);
    EXPECT_TRUE(ledger.empty()) << "shown, not credited";
    EXPECT_TRUE(zombie->gambleButton->interactable());
    c.take(*zombie);
    c.take(*zombie);  // taking it again pays nothing more
    EXPECT_EQ(Wins(), std::vector<int64_t>{900});
    // PayBet runs twice and pays a bet each time, while the win counts once: 900 - 2 * 1000 =
    // -1100 for the first case and 900 for the others.
    EXPECT_EQ(LedgerSum(), 900 - (c.paysABet ? 2 * bottom->totalBet() : 0));
    EXPECT_FALSE(zombie->gambleButton->interactable());
    ExpectLedgerBalanced();
  }
}

TEST_F(ZombiePanelTest, AWinStillWaitingWhenTheScreenGoesIsPaidOnce) {
  bottom->setWin(900);
  bottom->node().Destroy();
  // Destroying the node needs frames to take effect, and the waiting win is paid as the panel
  // goes.
  harness.advanceFrames(2);
  EXPECT_EQ(Wins(), std::vector<int64_t>{900});
  ExpectLedgerBalanced();
}

TEST_F(ZombiePanelTest, TheWaitingWinHelpsPayTheNextBet) {
  const int64_t bet = bottom->totalBet();
  // With a bet of 1000 the balance is 500, too little alone. The waiting 900 lifts it to 1400, and
  // 400 is left after the bet.
  coins().setBank(bet - 500);
  ledger.clear();
  start = coins().bank();
  EXPECT_FALSE(bottom->CanSpin());
  bottom->setWin(900);
  EXPECT_TRUE(bottom->CanSpin()) << "the balance and the 900 waiting cover the bet";
  bottom->PayBet();
  EXPECT_EQ(coins().bank(), 400);
  ExpectLedgerBalanced();
}

TEST_F(ZombiePanelTest, GamblingHandsTheWinOverAsTheStakeOnceAndLeavesNothingToCollect) {
  bottom->setWin(900);
  harness.click(zombie->gambleButton->node());
  // The first click already handed over the 900, so this one finds the button switched off and
  // adds no second stake.
  harness.click(zombie->gambleButton->node());
  EXPECT_EQ(stakes, std::vector<int64_t>{900});
  EXPECT_EQ(zombie->uncollectedWin(), 0);
  EXPECT_FALSE(zombie->gambleButton->interactable());
  // Clearing a win normally pays it, but nothing is waiting once the stake was taken, so neither
  // this nor the next bet credits it.
  bottom->setWin(0);  // the gamble closes
  bottom->PayBet();
  EXPECT_TRUE(Wins().empty()) << "the stake is the gamble's to pay or lose";
  ExpectLedgerBalanced();
}

}  // namespace
}  // namespace reelhall
