#pragma once

#include "maths/bonus/KoZLGraveLayout.h"
#include "simulation/RoundModel.h"

namespace reelhall {

// What one grave bonus won, as its win pop-up pays it: fixed coins, then free games.
KoZLGraveTally PlayGraveBonus(const KoZLGraveTemplates& hands, int picks, platform::Random& random);

// The zombie machine's rounds: 3, 4 or 5 graves open the grave bonus with that many graves to
// open (KoZLGraveLayout, the field its screen builds), each raising a prize of the field's hands;
// its collect pays the coins and starts 5 + the won free spins at 1 + the won multiplier steps.
// Graves in free games open the bonus again: its coins, its spins added, and its multiplier if
// higher.
class ZombieRound : public IRoundModel {
 public:
  enum Feature { kFreeGames = 0, kGraveBonus = 1 };
  static constexpr KoSymbolType kGraveSymbol = KoSymbolType::SymbolBonus_1;
  explicit ZombieRound(const KoMachineDefinition& machine);

  std::vector<std::string> Features() const override { return {"free games", "grave bonus"}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override;
  // Pays what a grave bonus of `picks` graves won and plays its free games.
  void PayBonus(RoundReels& reels, platform::Random& random, const KoZLGraveTally& won, int picks,
                RoundRecord& round) const;

 private:
  // Counts a grave bonus of `picks` graves that won `won` into the round.
  static void CountBonus(const KoZLGraveTally& won, int picks, RoundRecord& round);

  KoZLGraveLayout _field;
  int _graveMinimum;
  int _graveMinimumFree;
};

}  // namespace reelhall
