#pragma once

#include <array>
#include <cstdint>

#include "maths/KoSymbolType.h"
#include "platform/base/Random.h"

namespace reelhall {

struct KoMachineDefinition;

// The pick bonus's fixed rules, free of any drawing so that a simulation can play them: ten
// levels of four face-down values (0 is a strike), prizes scaled by the bet, a strike bonus for
// finishing with no strike or one.
struct KoPickBonusRules {
  static constexpr int kMaxLevels = 10;
  static constexpr int kMaxNumOptions = 4;
  // Finishing with no strike adds this many table units, with exactly one strike the other.
  static constexpr int kNoStrikeBonus = 4000;
  static constexpr int kOneStrikeBonus = 1000;

  // The strike row's boxes: what fits under the tiles, and the row built when the machine
  // file's `screen.pickBonus.strikeBoxes` is missing or unusable.
  static constexpr int kDefaultStrikeBoxes = 3;
  static constexpr int kMostStrikeBoxes = 4;
  using Row = std::array<int, kMaxNumOptions>;
  // Per level, in table units before scaling; 0 is a strike. Level 0 hides one strike, every
  // later level two.
  static constexpr std::array<Row, kMaxLevels> kRewardsTable{{
      {0, 30, 40, 50},
      {0, 0, 50, 80},
      {0, 0, 80, 120},
      {0, 0, 100, 160},
      {0, 0, 120, 200},
      {0, 0, 200, 400},
      {0, 0, 300, 600},
      {0, 0, 400, 800},
      {0, 0, 600, 1200},
      {0, 0, 1000, 2000},
  }};

  // Coins of `units` table units: multiplier x units x totalBet / unitBet, in 64 bits and
  // truncated toward zero. A machine without a unit bet pays nothing rather than dividing by 0.
  static int64_t Scaled(int multiplier, int64_t units, int64_t totalBet, int unitBet);
  // The strike row's length from the machine file's screen part; anything unusable is logged and
  // the default row is used, so the bonus still plays.
  static int StrikeBoxesOf(const KoMachineDefinition& machine);
  // Table units the finish adds for `strikes` strikes.
  static int StrikeBonus(int strikes);
  // The pay multiplier a scatter win gives: 3, 4 or 5 (and more) bonus symbols give 1, 2 or 5;
  // any other scatter gives 0.
  static int PayMultiplierForScatter(int count, KoSymbolType symbolType);
  // Row `level` of the table in a uniformly shuffled order: each place takes a uniformly random
  // one of the values still left.
  static Row Deal(int level, platform::Random& random);
  // What one bonus at multiplier 1 pays on average, in table units, with a strike row of
  // `strikeBoxes` boxes and blind picks (every unrevealed tile equally likely).
  static double ExpectedUnits(int strikeBoxes);
};

// One pick bonus under way: the level, the strikes and the coins won. The screen deals each
// level's scaled values and reports every pick here; what the pick means comes back.
class KoPickBonusRound {
 public:
  enum class PickResult {
    Prize,      // the level is won; NextLevel follows
    Strike,     // a strike, more picks on this level
    StrikedOut  // a strike that fills the strike row: the game is over
  };

  explicit KoPickBonusRound(int strikeBoxes) : _strikeBoxes(strikeBoxes) {}

  void Start(int multiplier);
  // Takes up a round an earlier run left where it stood; false (and nothing changed) when
  // the figures cannot be a round of these rules.
  bool Resume(int multiplier, int level, int strikes, int64_t totalReward, bool finished);
  // The total once collected: a round written after its payment holds no coins.
  void ClearReward() { _totalReward = 0; }
  // A picked tile worth `coins` (0: a strike).
  PickResult Pick(int64_t coins);
  // Moves to the next level; false once all levels are done.
  bool NextLevel();
  // Adds the strike bonus for the strikes so far, scaled at `totalBet`, once; returns the total.
  int64_t Finish(int64_t totalBet, int unitBet);

  int level() const { return _level; }
  int strikes() const { return _strikes; }
  int multiplier() const { return _multiplier; }
  int strikeBoxes() const { return _strikeBoxes; }
  int64_t totalReward() const { return _totalReward; }
  bool finished() const { return _finished; }

 private:
  int _strikeBoxes;
  int _multiplier = 0;
  int _level = 0;
  int _strikes = 0;
  int64_t _totalReward = 0;
  bool _finished = false;
};

}  // namespace reelhall
