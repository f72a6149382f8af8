#pragma once

#include <cstdint>

#include "maths/bonus/KoMoonBonusRules.h"
#include "simulation/RoundModel.h"

namespace reelhall {

// What one moon bonus paid, in coins: the trigger's moons (paid with its spin on the screen), the
// new moons of the bonus spins and the finish.
struct MoonBonusPlayed {
  int64_t triggerCoins = 0;
  int64_t moonCoins = 0;
  int64_t finishCoins = 0;
  int spins = 0;
  int moons = 0;  // stuck at the end

  int64_t total() const { return triggerCoins + moonCoins + finishCoins; }
};

// Plays the moon bonus that the last spin of `reels` triggered, through the bonus's rules
// (KoMoonBonusRules) as the moon screen counts it: the trigger's moons pay and stick, each bonus
// spin (`spin(grid)`, a free spin on the grid) pays its new moons, a spin without one costs a
// strike, and the finish pays on what stuck. `value()` is a fresh moon's value in line bets.
template <class SpinFn, class ValueFn>
MoonBonusPlayed PlayMoonBonus(RoundReels& reels, KoSymbolType moon, SpinFn spin, ValueFn value) {
  const auto lineBet = static_cast<int64_t>(reels.lineBet());
  const auto worth = [&](int newMoons) {
    int64_t coins = 0;
    for (int i = 0; i < newMoons; ++i) KoAddCoins(coins, value() * lineBet);
    return coins;
  };
  MoonBonusPlayed played;
  FreeGameGrid grid;
  reels.StickShown(moon, grid);
  int moons = grid.Stuck(moon);
  played.triggerCoins = worth(moons);
  KoMoonBonusRules rules;
  rules.Start(moons);
  bool ended = false;
  while (!ended && played.spins < KoMoonBonusRules::kBonusSpins) {
    spin(grid);
    ++played.spins;
    const int now = grid.Stuck(moon);
    KoAddCoins(played.moonCoins, worth(now - moons));
    moons = now;
    ended = rules.AfterSpin(moons).ends;
  }
  // The finish is paid when the rules end the bonus, not when its spins run out.
  if (ended) played.finishCoins = KoMoonBonusRules::FinishBonus(moons, reels.totalBet());
  played.moons = moons;
  return played;
}

// The moon machine's rounds: six or more moons pay their values and open the moon bonus, whose
// free spins count moons alone (their line wins are not paid).
class MoonRound : public IRoundModel {
 public:
  enum Feature { kMoonBonus = 0 };
  static constexpr KoSymbolType kMoonSymbol = KoSymbolType::SymbolFreeSpin_S_1;
  explicit MoonRound(const KoMachineDefinition& machine);

  std::vector<std::string> Features() const override { return {"moon bonus"}; }
  void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) override;

 private:
  int _moonMinimum;
};

}  // namespace reelhall
