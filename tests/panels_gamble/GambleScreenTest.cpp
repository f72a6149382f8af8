#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/KoBottomPanel.h"
#include "panels/PanelFixture.h"
#include "panels/gamble/KoGambleScreen.h"
#include "panels/gamble/KoZLGambleContent.h"
#include "platform/base/Random.h"
#include "simulation/RoundGamble.h"

namespace reelhall {
namespace {

// Deals whose second card (the first the player may pick) beats the dealer's or not.
const KoDealtCards kWinningDeal{{KoSuit::Heart, KoRank::Three},
                                {{{KoSuit::Spade, KoRank::Ace},
                                  {KoSuit::Club, KoRank::Two},
                                  {KoSuit::Club, KoRank::Three},
                                  {KoSuit::Club, KoRank::Four}}}};
const KoDealtCards kTiedDeal{{KoSuit::Heart, KoRank::Queen},
                             {{{KoSuit::Spade, KoRank::Queen},
                               {KoSuit::Club, KoRank::King},
                               {KoSuit::Club, KoRank::Ace},
                               {KoSuit::Diamond, KoRank::Ace}}}};

// The classic-seven bottom panel with its gamble button, the gamble over it and known deals.
class Gamble : public testing::PanelFixture {
 protected:
  void SetUp() override {
    BuildWithTheGamesDealer();
    parts.gamble->dealer = [this] { return deals.at(dealt++); };
  }
  // The panel and the gamble as a machine builds them: the gamble deals from the game's random
  // numbers.
  void BuildWithTheGamesDealer() {
    BuildScreen<KoCSBottomPanel>();
    panel = static_cast<KoCSBottomPanel*>(bottom);
    panel->AddGambleButton();
    parts = BuildGamble<KoCSGamble>(harness.scene(), &coins(), bottom);
    panel->gambleGame = parts.gamble;
    harness.advanceFrames(1);
    start = coins().bank();
    ledger.clear();
  }

  KoZLGamble& gamble() { return *parts.gamble; }
  KoZLGambleContent* deal() { return gamble().content(); }
  // The spin's win as the controller writes it; the panel credits it.
  void SpinWins(int64_t win) { bottom->setWin(win); }
  // Presses the gamble button and waits until the first deal's cards take clicks.
  void OpenGamble() {
    harness.click(panel->gamble->node());
    ASSERT_TRUE(harness.advanceUntil(4, [&] { return deal() && deal()->enable(); }));
  }
  void Pick(int card) { harness.click(deal()->card(card)->node()); }
  // Picks the first face-down card and waits for the deal's result (and the next deal's cards).
  void PickAndWait(int card = 1) {
    Pick(card);
    harness.advance(KoZLGambleContent::kResultDelay + KoZLGambleContent::kResultSeconds + 0.1);
  }
  void WaitForNextDeal() { ASSERT_TRUE(harness.advanceUntil(4, [&] { return deal() && deal()->enable(); })); }
  void CollectOnThePopUp() {
    ASSERT_TRUE(harness.advanceUntil(3, [&] { return parts.alert->active(); }));
    harness.advance(2.5);
    harness.click(parts.alert->collectButton->node());
    harness.click(parts.alert->collectButton->node());
    harness.advance(1.5);
  }
  std::vector<int64_t> Ledger(std::string_view reason) const {
    std::vector<int64_t> amounts;
    for (const KoCoinChange& c : ledger)
      if (c.reason == reason) amounts.push_back(c.amount);
    return amounts;
  }
  void ExpectLedgerBalanced() { EXPECT_EQ(LedgerSum(), coins().bank() - start); }

  KoCSBottomPanel* panel = nullptr;
  KoGambleParts parts;
  std::vector<KoDealtCards> deals;
  size_t dealt = 0;
  int64_t start = 0;
};

TEST_F(Gamble, TwoWonDealsTurn100Into400AndCollectingPays400Once) {
  deals = {kWinningDeal, kWinningDeal, kWinningDeal};
  SpinWins(100);
  ASSERT_TRUE(panel->showGamble());
  OpenGamble();
  EXPECT_EQ(gamble().bet(), 100);
  PickAndWait();
  EXPECT_EQ(gamble().bet(), 200);
  WaitForNextDeal();
  PickAndWait();
  EXPECT_EQ(gamble().bet(), 400);
  harness.click(parts.collectButton->node());
  CollectOnThePopUp();

  EXPECT_EQ(Ledger(KoCoinReason::Win), std::vector<int64_t>{100});
  EXPECT_EQ(Ledger(KoCoinReason::GambleStake), std::vector<int64_t>{-100});
  EXPECT_EQ(Ledger(KoCoinReason::Gamble), std::vector<int64_t>{400});
  EXPECT_EQ(coins().bank(), start + 400);
  EXPECT_EQ(bottom->win(), 0);
  EXPECT_FALSE(gamble().inFront());
  ExpectLedgerBalanced();
}

TEST_F(Gamble, ALostDealAfterAWonOnePaysNothingTheStakeIsGoneOnceAndThePanelShowsNoWin) {
  deals = {kWinningDeal, kTiedDeal};
  SpinWins(100);
  OpenGamble();
  PickAndWait();
  WaitForNextDeal();
  PickAndWait();  // Queen against Queen: a tie loses
  EXPECT_EQ(gamble().bet(), 0);
  harness.advance(KoZLGamble::kScaleSeconds + 0.1);

  EXPECT_FALSE(gamble().inFront());
  EXPECT_FALSE(parts.alert->active());
  EXPECT_EQ(bottom->win(), 0);
  EXPECT_EQ(Ledger(KoCoinReason::GambleStake), std::vector<int64_t>{-100});
  EXPECT_TRUE(Ledger(KoCoinReason::Gamble).empty());
  EXPECT_EQ(coins().bank(), start);
  ExpectLedgerBalanced();
}

TEST_F(Gamble, CollectDoesNothingBeforeTheFirstWonDeal) {
  deals = {kWinningDeal};
  SpinWins(100);
  OpenGamble();
  EXPECT_FALSE(parts.collectButton->interactable());
  harness.click(parts.collectButton->node());
  gamble().Dismiss();
  harness.advance(1);

  EXPECT_TRUE(gamble().inFront());
  EXPECT_FALSE(parts.alert->active());
  EXPECT_EQ(coins().bank(), start);
  ExpectLedgerBalanced();
}

TEST_F(Gamble, CollectingAsSoonAsTheWinningCardIsTurnedPaysTheDoubledStake) {
  deals = {kWinningDeal, kWinningDeal};
  SpinWins(150);
  OpenGamble();
  Pick(1);
  harness.advanceFrames(2);
  ASSERT_TRUE(parts.collectButton->interactable());
  harness.click(parts.collectButton->node());
  CollectOnThePopUp();
  // The deal's own result, due after the collect, makes no second deal and pays nothing more.
  harness.advance(3);

  EXPECT_EQ(Ledger(KoCoinReason::Gamble), std::vector<int64_t>{300});
  EXPECT_EQ(dealt, 1u);
  EXPECT_EQ(coins().bank(), start + 300);
  ExpectLedgerBalanced();
}

TEST_F(Gamble, TheDealersCardAndASecondPickTakeNoClick) {
  deals = {kTiedDeal, kTiedDeal};
  SpinWins(100);
  OpenGamble();
  Pick(0);
  harness.advanceFrames(2);
  EXPECT_TRUE(deal()->enable()) << "the dealer's card is face up and cannot be picked";
  Pick(2);  // King beats Queen
  harness.advanceFrames(2);
  Pick(1);  // the tie, and another card, after the pick
  Pick(3);
  harness.advanceFrames(2);

  EXPECT_EQ(gamble().bet(), 200);
  EXPECT_FALSE(deal()->card(1)->flip());
  EXPECT_TRUE(deal()->card(2)->flip());
  EXPECT_FALSE(deal()->card(3)->flip());
  harness.advance(KoZLGambleContent::kResultDelay + KoZLGambleContent::kResultSeconds + 0.1);
  EXPECT_EQ(dealt, 2u) << "one result, one new deal";
  EXPECT_EQ(gamble().bet(), 200);
  ExpectLedgerBalanced();
}

TEST_F(Gamble, TheButtonIsOfferedOnlyWithAWinAndASecondPressTakesTheStakeOnce) {
  deals = {kWinningDeal};
  EXPECT_FALSE(panel->showGamble());
  SpinWins(0);
  EXPECT_FALSE(panel->showGamble());
  harness.click(panel->gamble->node());
  EXPECT_FALSE(gamble().inFront());

  SpinWins(80);
  harness.advance(KoCSBottomPanel::kGambleMoveSeconds);
  EXPECT_TRUE(panel->showGamble());
  harness.click(panel->gamble->node());
  harness.click(panel->gamble->node());
  panel->OnGamble();
  harness.advance(1);

  EXPECT_TRUE(gamble().inFront());
  EXPECT_EQ(Ledger(KoCoinReason::GambleStake), std::vector<int64_t>{-80});
  EXPECT_EQ(coins().bank(), start);
  ExpectLedgerBalanced();
}

// The screen's deals come from the game's random numbers, which --seed reseeds. A player who
// turns the card the simulation's player turns (drawn from the same numbers, after each deal)
// and collects after as many won deals meets, for the same seed, the very gamble the whole-round
// simulation plays (PlayGamble): the same deals, won and lost alike, and the same pay.
class GambleFromTheSeed : public Gamble {
 protected:
  void SetUp() override { BuildWithTheGamesDealer(); }
};

TEST_F(GambleFromTheSeed, TheScreenPlaysTheSimulationsGambleForTheSameSeed) {
  constexpr int kWins = 2;
  constexpr int64_t kStake = 100;
  int collected = 0, lost = 0;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random simulated(seed);
    const GambleOutcome expected = PlayGamble(kStake, kWins, simulated);

    platform::Random::Global().Seed(seed);
    ledger.clear();
    SpinWins(kStake);
    harness.advance(KoCSBottomPanel::kGambleMoveSeconds);
    OpenGamble();
    int dealsPlayed = 0;
    for (int won = 0; won < kWins; ++won) {
      const int64_t before = gamble().bet();
      Pick(1 + platform::Random::Global().Range(0, KoZLGambleContent::kCardCount - 1));
      harness.advanceFrames(2);
      ++dealsPlayed;
      if (gamble().bet() != 2 * before) break;
      if (won + 1 < kWins) WaitForNextDeal();
    }
    if (parts.collectButton->interactable()) {
      harness.click(parts.collectButton->node());
      CollectOnThePopUp();
      ++collected;
    } else {
      harness.advance(KoZLGambleContent::kResultDelay + KoZLGambleContent::kResultSeconds + KoZLGamble::kScaleSeconds + 0.2);
      ++lost;
    }
    ASSERT_FALSE(gamble().inFront());
    const std::vector<int64_t> paid = Ledger(KoCoinReason::Gamble);
    EXPECT_EQ(dealsPlayed, expected.deals);
    EXPECT_EQ(paid.empty() ? 0 : paid.front(), expected.paid);
    EXPECT_LE(paid.size(), 1u);
  }
  EXPECT_GT(collected, 0);
  EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace reelhall
