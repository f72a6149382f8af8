#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "simulation/RoundModel.h"

namespace reelhall {

// What one pick bonus paid and how many gems were picked.
struct PickBonusPlayed {
  int64_t coins = 0;
  int picks = 0;
};

// Chooses one of a level's face-down gems: given their tiles (indices into the dealt row), the
// place of the one picked.
using GemPicker = std::function<size_t(std::span<const int> faceDown)>;

// The pick bonus played through the bonus's rules (KoPickBonusRules, KoPickBonusRound) as the
// gems screen plays them: each level dealt from `deals`, its gems taken by `pick` until a prize
// or the end.
PickBonusPlayed PlayPickBonus(int multiplier, int strikeBoxes, int64_t totalBet, int unitBet, platform::Random& deals,
                              const GemPicker& pick);
// ... by a player who picks at random.
PickBonusPlayed PlayPickBonus(int multiplier, int strikeBoxes, int64_t totalBet, int unitBet, platform::Random& random);

// The gems machine's rounds: 3, 4 or 5 (and more) chests open the pick bonus at x1, x2 or x5.
// The machine starts no free games.
class GemsRound : public IRoundModel {
 public:
  enum Feature { kPickBonus = 0 };
  static constexpr KoSymbolType kChestSymbol = KoSymbolType::SymbolBonus_1;
  explicit GemsRound(const KoMachineDefinition& machine);

  std::vector<std::string> Features() const override { return {"pick bonus"}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override;

 private:
  int _chestMinimum;
  int _strikeBoxes;
  int _unitBet;
};

}  // namespace reelhall
