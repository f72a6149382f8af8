/*
 * Builds the table of card faces that KoCardList2D::at looks up by suit and rank. Standard makes
 * it on the first call and hands out the same constant table afterwards.
 */
#include "panels/gamble/KoCardData.h"

namespace reelhall {

namespace {

// The order of both name lists must follow the values of KoSuit and KoRank, as the loop index
// serves for name and enum alike.
constexpr const char* kSuitNames[kSuitCount] = {"club", "diamond", "heart", "spade"};
constexpr const char* kRankNames[kRankCount] = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                                "nine", "ten",   "jack", "queen", "king", "ace"};

KoCardList2D MakeStandardFaces() {
  KoCardList2D faces;
  for (int s = 0; s < kSuitCount; ++s) {
    for (int r = 0; r < kRankCount; ++r) {
      // Suit 2 and rank 10, for example, hold the queen of hearts.
      KoCardData& data = faces.l0[static_cast<size_t>(s)].l1[static_cast<size_t>(r)];
      data.value = KoCardValue(static_cast<KoSuit>(s), static_cast<KoRank>(r));
      data.sprite = std::string("art/cards/") + kSuitNames[s] + "_" + kRankNames[r] + ".svg";
    }
  }
  return faces;
}

}  // namespace

const KoCardList2D& KoCardList2D::Standard() {
  static const KoCardList2D faces = MakeStandardFaces();
  return faces;
}

}  // namespace reelhall
