/*
 * Plays the mill bonus on tallies alone. A scatter count becomes settings, Start turns these into
 * opening tallies, and KoPlayMill spends mill spins one by one, each turn feeding the prizes under
 * the arrows back through Apply. Prizes can add spins and arrows, so the tallies steer the loop
 * that fills them.
 */
#include "maths/bonus/KoMillRules.h"

#include "platform/base/Random.h"

namespace reelhall {

KoLFBonusGameSettings KoMillRules::SettingsForScatter(int count) {
  switch (std::min(5, count)) {
    case 3: return {3, 0, 10};
    case 4: return {4, 0, 20};
    case 5: return {5, 0, 30};
    default: return KoLFBonusGameSettings::Zero;
  }
}

// Two symbols already pay here, whereas SettingsForScatter needs three.
int KoMillRules::RetriggerSpins(int count) {
  switch (std::min(5, count)) {
    case 2: return 3;
    case 3: return 10;
    case 4: return 20;
    case 5: return 30;
    default: return 0;
  }
}

int KoMillRules::SlotUnderArrow(int slotCount, int stopIdx, int arrow) {
  // The remainder is taken twice because C++ keeps the sign of a negative one: with 12 slots, -4
  // becomes 8, and stop 10 with arrow 1 gives 13, hence slot 1. `slotCount` must not be 0.
  return ((stopIdx + kArrowSpacing * arrow) % slotCount + slotCount) % slotCount;
}

KoMillTallies KoMillTallies::Start(KoLFBonusGameSettings settings) {
  KoMillTallies t;
  t.millSpins = settings.spins;
  t.millArrows = std::min(settings.arrows, KoMillRules::kMaxMillArrows);
  t.freeSpins = settings.freeSpins;
  return t;
}

void KoMillTallies::Apply(KoLFBGRewardTypes prize) {
  const KoLFBGRewardEffect e = EffectOf(prize);
  coins += e.coins;
  freeSpins += e.freeSpins;
  multiplier += e.multiplier;
  millSpins += e.millSpins;
  millArrows = std::min(millArrows + e.millArrows, KoMillRules::kMaxMillArrows);
  expandWild = expandWild || e.expandWild;
}

// Three extra arrows on a two-arrow wheel give min(3, 1) + 1 = 2.
int KoMillTallies::ActiveArrows(const KoLFMillLayout& layout) const {
  // Arrow 0 always, then one per extra arrow the wheel has room for.
  return std::max(0, std::min(millArrows, layout.arrows - 1)) + 1;
}

KoMillTallies KoPlayMill(const KoLFMillLayout& layout, KoLFBonusGameSettings settings, platform::Random& random) {
  KoMillTallies t = KoMillTallies::Start(settings);
  const int slotCount = static_cast<int>(layout.slots.size());
  if (slotCount == 0) return t;
  const auto prizeAt = [&](int slot) { return layout.slots[static_cast<size_t>(slot)]; };
  while (t.millSpins > 0 && t.turns < kMaxMillTurns) {
    // The spin is paid before its prizes are applied, so a mill spin won on the last turn keeps
    // the loop going.
    --t.millSpins;
    ++t.turns;
    const int stop = random.Range(0, slotCount);
    // The arrow count is fixed before Apply runs: an extra arrow won now joins this turn through
    // the first callback, and later turns through `millArrows`.
    KoMillRules::CollectTurn(
        slotCount, layout.arrows, t.ActiveArrows(layout), stop,
        [&](int slot) { return prizeAt(slot) == KoLFBGRewardTypes::MillArrow_1; },
        [&](int slot) { t.Apply(prizeAt(slot)); });
  }
  return t;
}

}  // namespace reelhall
