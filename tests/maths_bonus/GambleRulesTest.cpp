/*
 * Checks the card gamble: how the deck is ordered, how a deal draws the dealer's card and the
 * player's four, and which pick beats the dealer. Draws are repeated from a fixed seed and
 * gathered in sets to see what turns up, while the win rule is tried on a table of rank pairs. The
 * last test counts each dealer rank against the whole deck, so its payback is exact rather than
 * sampled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "maths/bonus/KoGambleRules.h"
#include "platform/base/Random.h"

namespace reelhall {
namespace {

TEST(GambleRules, TheDeckHoldsEveryCardOnceSuitBySuitFromTwoToAce) {
  const std::vector<KoCardValue> deck = KoGambleRules::CreateCardDeck();
  // Stops the test here on a wrong size, since the indexing and back() below would read out of
  // range on a short deck.
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_EQ(deck.front(), KoCardValue(KoSuit::Club, KoRank::Two));
  EXPECT_EQ(deck[12], KoCardValue(KoSuit::Club, KoRank::Ace));
  EXPECT_EQ(deck[13], KoCardValue(KoSuit::Diamond, KoRank::Two));
  EXPECT_EQ(deck.back(), KoCardValue(KoSuit::Spade, KoRank::Ace));
  std::set<std::pair<int, int>> distinct;
  for (const KoCardValue& c : deck) distinct.insert({c.suitIndex(), c.rankIndex()});
  EXPECT_EQ(distinct.size(), 52u);
}

TEST(GambleRules, TheDealersCardIsDrawnFromThreeUpToButNotIncludingKing) {
  platform::Random random(7);
  std::set<KoRank> ranks;
  std::set<KoSuit> suits;
  // With ten ranks to find, 5000 deals make a missed one practically impossible, so the sets can
  // be compared exactly.
  for (int i = 0; i < 5000; ++i) {
    const KoCardValue dealer = KoGambleRules::Deal(random).dealer;
    ranks.insert(dealer.rank);
    suits.insert(dealer.suit);
  }
  const std::set<KoRank> expected = {KoRank::Three, KoRank::Four, KoRank::Five, KoRank::Six,
                                     KoRank::Seven, KoRank::Eight, KoRank::Nine, KoRank::Ten,
                                     KoRank::Jack,  KoRank::Queen};
  EXPECT_EQ(ranks, expected);
  EXPECT_EQ(suits.size(), 4u);
}

TEST(GambleRules, ThePlayersFourCardsAreDistinctAndDrawnFromTheWholeDeck) {
  platform::Random random(11);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 2000; ++i) {
    const KoDealtCards cards = KoGambleRules::Deal(random);
    std::set<std::pair<int, int>> deal;
    for (const KoCardValue& c : cards.player) deal.insert({c.suitIndex(), c.rankIndex()});
    // A set drops duplicates, so a repeated card would leave fewer than four entries.
    ASSERT_EQ(deal.size(), 4u) << "deal " << i << " repeats a card";
    seen.insert(deal.begin(), deal.end());
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(GambleRules, RandomCardValueTakesTheCardOutOfTheDeck) {
  platform::Random random(3);
  std::vector<KoCardValue> deck = KoGambleRules::CreateCardDeck();
  const KoCardValue drawn = KoGambleRules::RandomCardValue(random, deck);
  EXPECT_EQ(deck.size(), 51u);
  // The size alone would also fit if some other card had been removed; this shows that the drawn
  // one went.
  EXPECT_EQ(std::count(deck.begin(), deck.end(), drawn), 0);
}

struct PickCase {
  KoRank dealer;
  KoRank picked;
  bool wins;
};

class GamblePicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(GamblePicks, OnlyAStrictlyHigherRankWinsWhateverTheSuits) {
  const PickCase c = GetParam();
  for (int s = 0; s < kSuitCount; ++s) {
    // The dealer stays a Heart while the picked suit varies, so the tie cases also meet the
    // identical card.
    const KoCardValue dealer(KoSuit::Heart, c.dealer), picked(static_cast<KoSuit>(s), c.picked);
    EXPECT_EQ(KoGambleRules::IsWin(dealer, picked), c.wins);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DealerQueenThreeAndTies, GamblePicks,
    ::testing::Values(PickCase{KoRank::Queen, KoRank::King, true}, PickCase{KoRank::Queen, KoRank::Ace, true},
                      PickCase{KoRank::Queen, KoRank::Queen, false}, PickCase{KoRank::Queen, KoRank::Jack, false},
                      PickCase{KoRank::Queen, KoRank::Two, false}, PickCase{KoRank::Three, KoRank::Four, true},
                      PickCase{KoRank::Three, KoRank::Ace, true}, PickCase{KoRank::Three, KoRank::Three, false},
                      PickCase{KoRank::Three, KoRank::Two, false}, PickCase{KoRank::Seven, KoRank::Seven, false},
                      PickCase{KoRank::Seven, KoRank::Eight, true}));

// Chance that a picked card beats a dealer drawn uniformly from [from, to), the picked card
// uniform over the deck (each face-down card is).
double WinChance(KoRank from, KoRank to) {
  int wins = 0, deals = 0;
  // The upper rank is excluded: Three to King covers ten dealer ranks, each met by 52 picks, 520
  // deals in all.
  for (int d = static_cast<int>(from); d < static_cast<int>(to); ++d)
    for (const KoCardValue& picked : KoGambleRules::CreateCardDeck()) {
      ++deals;
      // One dealer suit is enough because suits don't affect the result.
      wins += KoGambleRules::IsWin(KoCardValue(KoSuit::Club, static_cast<KoRank>(d)), picked) ? 1 : 0;
    }
  return static_cast<double>(wins) / deals;
}

// For dealers Three to Queen, 11 down to 2 ranks are higher, 65 in sum; times four suits that is
// 260 wins in 520 deals, exactly half.
TEST(GambleRules, ADealReturnsItsStakeOnAverageWhileADealerFromTheWholeDeckWouldReturnTwelveThirteenths) {
  // Ties lose: against a dealer from the whole deck a deal returns 2 x 78/169 = 12/13 of the
  // stake. The dealer's range (never Two, King or Ace) makes up for exactly that.
  EXPECT_DOUBLE_EQ(2 * WinChance(KoGambleRules::kDealerFrom, KoGambleRules::kDealerTo), 1.0);
  // kRankCount lies one past Ace, so the excluded upper end still lets Ace deal.
  EXPECT_DOUBLE_EQ(2 * WinChance(KoRank::Two, static_cast<KoRank>(kRankCount)), 12.0 / 13.0);
}

}  // namespace
}  // namespace reelhall
