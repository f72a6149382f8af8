#pragma once

#include "simulation/RoundModel.h"

namespace reelhall {

// The classic-seven machine's rounds: 3, 4 or 5 scatters start 10, 15 or 20 free spins at x1, x2
// or x3 (KoCSBonusGameSettings, which its screen plays too). A scatter shown in free games adds
// no spins, as on the screen.
class ClassicSevenRound : public IRoundModel {
 public:
  enum Feature { kFreeGames = 0 };
  static constexpr KoSymbolType kScatterSymbol = KoSymbolType::SymbolScatter_1;
  explicit ClassicSevenRound(const KoMachineDefinition& machine);

  std::vector<std::string> Features() const override { return {"free games"}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override;

 private:
  int _scatterMinimum;
};

}  // namespace reelhall
