#pragma once

#include <array>

#include "machine/KoSymbol.h"
#include "maths/bonus/KoMoonValueTable.h"

namespace reelhall {

namespace platform {
class Text;
}

// The moon machine's symbol: a moon carries a value in line bets, drawn from the moon-value
// table whenever a reel gives the symbol the moon type, and shows it on its face. During the
// bonus every other symbol is greyed, so the moons stand out.
class KoSBWMSymbol : public KoSymbol {
 public:
  static constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
  static constexpr platform::Color kWhite{1, 1, 1, 1};

  using KoSymbol::KoSymbol;

  static constexpr const auto& moonAmounts = KoMoonValueTable::kMoonAmounts;
  static constexpr int allWeights = KoMoonValueTable::kAllWeights;

  void SetType(KoSymbolType t, bool hidden) override;

  // This moon's value in line bets; 0 on every other symbol.
  int winMoonAmount() const { return _winMoonAmount; }
  // A value above 0 shows on the symbol; 0 or less empties the text.
  void setWinMoonAmount(int value);

 private:
  // The label on the symbol's node, made the first time a value is shown there.
  platform::Text* SymbolText();

  int _winMoonAmount = 0;
  platform::Text* _symbolText = nullptr;
};

}  // namespace reelhall
