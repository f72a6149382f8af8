/*
 * Deals a gamble round with six draws from the caller's random source: the dealer's suit and rank,
 * then one deck index per player card. Reordering them changes the hand a given random sequence
 * yields.
 */
#include "maths/bonus/KoGambleRules.h"

#include <cstddef>

namespace reelhall {

std::vector<KoCardValue> KoGambleRules::CreateCardDeck() {
  std::vector<KoCardValue> deck;
  deck.reserve(kDeckSize);
  // A card sits at suit * 13 + rank, so the Five of Hearts is at 2 * 13 + 3 = 29.
  for (int s = 0; s < kSuitCount; ++s)
    for (int r = 0; r < kRankCount; ++r) deck.emplace_back(static_cast<KoSuit>(s), static_cast<KoRank>(r));
  return deck;
}

KoCardValue KoGambleRules::FirstCardValue(platform::Random& random, KoRank f, KoRank t) {
  const auto suit = static_cast<KoSuit>(random.Range(0, kSuitCount));
  const auto rank = static_cast<KoRank>(random.Range(static_cast<int>(f), static_cast<int>(t)));
  return {suit, rank};
}

KoCardValue KoGambleRules::RandomCardValue(platform::Random& random, std::vector<KoCardValue>& deck) {
  const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(deck.size())));
  // Copied out first, because erase shifts the later cards down over this slot.
  const KoCardValue card = deck[index];
  deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(index));
  return card;
}

KoDealtCards KoGambleRules::Deal(platform::Random& random) {
  KoDealtCards cards;
  cards.dealer = FirstCardValue(random, kDealerFrom, kDealerTo);
  std::vector<KoCardValue> deck = CreateCardDeck();
  for (KoCardValue& card : cards.player) card = RandomCardValue(random, deck);
  return cards;
}

}  // namespace reelhall
