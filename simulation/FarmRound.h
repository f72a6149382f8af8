#pragma once

#include <memory>

#include "maths/bonus/KoLFMillLayout.h"
#include "simulation/RoundModel.h"

namespace reelhall {

// The farm machine's rounds: a bonus scatter opens the mill and then the free games it won; a
// free-spin scatter starts the free games at x1; free-spin scatters in free games add spins. All
// through the mill's rules in the maths core (KoMillRules), which the farm screen plays too.
class FarmRound : public IRoundModel {
 public:
  enum Feature { kFreeGames = 0, kMill = 1 };
  static constexpr KoSymbolType kFreeSpinSymbol = KoSymbolType::SymbolFreeSpin_S_1;
  static constexpr KoSymbolType kBonusSymbol = KoSymbolType::SymbolBonus_1;
  // A scatter record of `type` needs this many symbols (its rule's minimum).
  static int ScatterMinimum(const KoMachineDefinition& machine, KoSymbolType type, bool freeGame) {
    return machine.dictionary.RuleOf(type).ScatterMinimum(freeGame);
  }
  explicit FarmRound(const KoMachineDefinition& machine);

  std::vector<std::string> Features() const override { return {"free games", "mill bonus"}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override;

 private:
  void PlayFreeGames(RoundReels& reels, platform::Random& random, int spins, int multiplier, bool expandWild,
                     RoundRecord& round) const;

  KoLFMillLayout _layout;
  bool _alwaysExpand;
  int _freeSpinMinMain = 3;
  int _freeSpinMinFree = 3;
  int _bonusMinMain = 3;
};

}  // namespace reelhall
