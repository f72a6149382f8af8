#pragma once

#include <array>
#include <string>

#include "maths/bonus/KoCardValue.h"

namespace reelhall {

// One card face: its picture and the card it shows.
struct KoCardData {
  std::string sprite;
  KoCardValue value;
};

// The 52 faces, indexed [suit][rank].
struct KoCardList2D {
  struct Row {
    std::array<KoCardData, kRankCount> l1;
  };
  std::array<Row, kSuitCount> l0;

  const KoCardData& at(const KoCardValue& value) const {
    return l0[static_cast<size_t>(value.suitIndex())].l1[static_cast<size_t>(value.rankIndex())];
  }

  // The game's own faces, "art/cards/<suit>_<rank>.svg" ("art/cards/heart_queen.svg").
  static const KoCardList2D& Standard();
  static constexpr const char* kBackSprite = "art/cards/back.svg";
};

}  // namespace reelhall
