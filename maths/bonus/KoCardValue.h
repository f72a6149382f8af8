#pragma once

#include <array>
#include <cstdint>

namespace reelhall {

enum class KoSuit : int32_t { Club = 0, Diamond = 1, Heart = 2, Spade = 3 };

// Cards compare by this number only; suits never matter.
enum class KoRank : int32_t {
  Two = 0, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace
};

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = kSuitCount * kRankCount;

// One card of the gamble's deck.
struct KoCardValue {
  KoSuit suit = KoSuit::Club;
  KoRank rank = KoRank::Two;

  constexpr KoCardValue() = default;
  constexpr KoCardValue(KoSuit suit, KoRank rank) : suit(suit), rank(rank) {}

  constexpr int rankIndex() const { return static_cast<int>(rank); }
  constexpr int suitIndex() const { return static_cast<int>(suit); }

  friend constexpr bool operator==(const KoCardValue&, const KoCardValue&) = default;
};

// What one deal lays out: the dealer's card face up and the player's four face down.
struct KoDealtCards {
  KoCardValue dealer;
  std::array<KoCardValue, 4> player;
};

}  // namespace reelhall
