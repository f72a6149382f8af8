#pragma once

#include <vector>

#include "maths/bonus/KoCardValue.h"
#include "platform/base/Random.h"

namespace reelhall {

// The rules of one deal of the card gamble, apart from any drawing: the deck, the dealer's card,
// the player's cards and who wins.
class KoGambleRules {
 public:
  // The dealer's rank is drawn from [kDealerFrom, kDealerTo): Three up to Queen, never Two, King
  // or Ace.
  static constexpr KoRank kDealerFrom = KoRank::Three;
  static constexpr KoRank kDealerTo = KoRank::King;

  // A full deck, suit by suit, each suit Two to Ace: 52 cards.
  static std::vector<KoCardValue> CreateCardDeck();
  // A card of a uniformly random suit and a rank uniform in [f, t). It is not taken from any
  // deck, so it may equal one of the player's cards.
  static KoCardValue FirstCardValue(platform::Random& random, KoRank f, KoRank t);
  // A uniformly random card of `deck`, removed from it; the deck must not be empty.
  static KoCardValue RandomCardValue(platform::Random& random, std::vector<KoCardValue>& deck);
  // The picked card wins when its rank is strictly higher than the dealer's: ties lose.
  static bool IsWin(const KoCardValue& dealer, const KoCardValue& picked) {
    return dealer.rankIndex() < picked.rankIndex();
  }
  // One deal: the dealer's card from its range, then four distinct player cards from a fresh deck.
  static KoDealtCards Deal(platform::Random& random);
};

}  // namespace reelhall
