#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "maths/bonus/KoLFBGRewardTypes.h"
#include "maths/bonus/KoLFBonusGameSettings.h"
#include "maths/bonus/KoLFMillLayout.h"

namespace reelhall {

namespace platform {
class Random;
}

// The farm machine's mill bonus as rules alone: what a scatter starts, what the arrows of one
// turn collect, how a prize changes the tallies, and a whole bonus played out. The mill screen
// and the whole-round simulation both go through these.
struct KoMillRules {
  // Each arrow points this many slots further along than the one before.
  static constexpr int kArrowSpacing = 3;
  // Extra arrows a bonus can hold beside arrow 0.
  static constexpr int kMaxMillArrows = 3;
  // The free games' multiplier when the bonus opens.
  static constexpr int kStartMultiplier = 1;

  // What a scatter of `count` symbols starts outside free games (6 or more count as 5).
  static KoLFBonusGameSettings SettingsForScatter(int count);
  // Free spins a re-trigger of `count` free-spin symbols adds to a running free game.
  static int RetriggerSpins(int count);

  // Calls `collect(slot)` for every slot one turn collects, in arrow order, when the wheel of
  // `slotCount` slots stops with slot `stopIdx` under arrow 0 and `activeArrows` of the wheel's
  // `arrowCount` arrows are shown. `isExtraArrow(slot)` tells an extra-arrow prize, which lets
  // the next arrow collect in the same turn.
  template <class IsExtraArrow, class Collect>
  static void CollectTurn(int slotCount, int arrowCount, int activeArrows, int stopIdx, IsExtraArrow isExtraArrow,
                          Collect collect) {
    if (slotCount <= 0) return;
    int n = std::min(activeArrows, arrowCount);
    for (int i = 0; i < n; ++i) {
      const int slot = SlotUnderArrow(slotCount, stopIdx, i);
      if (isExtraArrow(slot)) n = std::min(n + 1, arrowCount);
      collect(slot);
    }
  }
  // The slot arrow `arrow` points at (three slots on per arrow), wrapping round any wheel.
  static int SlotUnderArrow(int slotCount, int stopIdx, int arrow);
};

// The tallies of a mill bonus under way.
struct KoMillTallies {
  int64_t coins = 0;
  int freeSpins = 0;
  int multiplier = KoMillRules::kStartMultiplier;
  int millSpins = 0;
  int millArrows = 0;  // extra arrows, at most KoMillRules::kMaxMillArrows
  bool expandWild = false;
  int turns = 0;  // turns played

  static KoMillTallies Start(KoLFBonusGameSettings settings);
  // Adds what one prize gives.
  void Apply(KoLFBGRewardTypes prize);
  // The arrows a turn starts with on a wheel of `layout.arrows` arrows.
  int ActiveArrows(const KoLFMillLayout& layout) const;
};

// Plays a whole mill bonus from its start: every turn stops on a slot drawn evenly from `random`,
// as the wheel chooses, until the mill spins are used up. A wheel that gives a spin back on every
// turn would never end: play stops after kMaxMillTurns turns.
inline constexpr int kMaxMillTurns = 10'000;
KoMillTallies KoPlayMill(const KoLFMillLayout& layout, KoLFBonusGameSettings settings, platform::Random& random);

}  // namespace reelhall
