/*
 * Checks the rules of the mill bonus from its trigger to its end. A scatter count selects the
 * starting settings, KoMillTallies::Start turns those into tallies, CollectTurn reports which
 * slots a turn collects, and Apply adds each prize. KoPlayMill runs the whole mill, so its test
 * checks the end state and the bounds instead of exact prizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "maths/bonus/KoMillRules.h"
#include "platform/base/Random.h"

namespace reelhall {
namespace {

using T = KoLFBGRewardTypes;

TEST(MillRulesTest, ScatterCountsGiveTheirBonusAndReTriggers) {
  struct Case {
    int count;
    KoLFBonusGameSettings settings;
    int retrigger;
  };
  // Two scatters start no bonus yet still give 3 spins as a retrigger, and counts above five are
  // treated as five.
  for (const Case& c : std::vector<Case>{{1, KoLFBonusGameSettings::Zero, 0},
                                         {2, KoLFBonusGameSettings::Zero, 3},
                                         {3, {3, 0, 10}, 10},
                                         {4, {4, 0, 20}, 20},
                                         {5, {5, 0, 30}, 30},
                                         {7, {5, 0, 30}, 30}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(KoMillRules::SettingsForScatter(c.count), c.settings);
    EXPECT_EQ(KoMillRules::RetriggerSpins(c.count), c.retrigger);
  }
}

TEST(MillRulesTest, ATurnCollectsEveryShownArrowAndAnExtraArrowJoinsAtOnce) {
  const KoLFMillLayout wheel = KoLFMillLayout::Default();  // slot 5 holds the extra arrow
  struct Case {
    int activeArrows;
    int arrowCount;
    int stop;
    std::vector<int> slots;
  };
  // The wheel has 12 slots, so with 4 arrows they stand 12 / 4 = 3 slots apart. From stop 11 the
  // second arrow is at 14, which wraps to slot 2.
  for (const Case& c : std::vector<Case>{{1, 4, 0, {0}},
                                         {2, 4, 0, {0, 3}},
                                         {1, 4, 5, {5, 8}},      // the extra arrow lets arrow 1 collect
                                         {4, 4, 2, {2, 5, 8, 11}},  // never more than the wheel's arrows
                                         {1, 1, 5, {5}},
                                         {2, 4, 11, {11, 2}}}) {  // wraps round the wheel
    SCOPED_TRACE(c.stop);
    std::vector<int> collected;
    KoMillRules::CollectTurn(
        static_cast<int>(wheel.slots.size()), c.arrowCount, c.activeArrows, c.stop,
        [&](int slot) { return wheel.slots[static_cast<size_t>(slot)] == T::MillArrow_1; },
        [&](int slot) { collected.push_back(slot); });
    EXPECT_EQ(collected, c.slots);
  }
}

TEST(MillRulesTest, PrizesAddToTheTalliesAndArrowsStopAtTheirLimit) {
  // The settings start the mill with 3 mill spins and 10 free spins, so the totals below are 3 + 1
  // = 4 and 10 + 5 = 15.
  KoMillTallies t = KoMillTallies::Start({3, 0, 10});
  for (const T prize : {T::Coins_500, T::Coins_3000, T::FreeSpins_5, T::Multiplier_2, T::Multiplier_1, T::MillSpins_1,
                        T::MillArrow_1, T::MillArrow_1, T::MillArrow_1, T::MillArrow_1, T::ExpandWild})
    t.Apply(prize);
  EXPECT_EQ(t.coins, 3500);
  EXPECT_EQ(t.freeSpins, 15);
  EXPECT_EQ(t.multiplier, KoMillRules::kStartMultiplier + 3);
  EXPECT_EQ(t.millSpins, 4);
  EXPECT_EQ(t.millArrows, KoMillRules::kMaxMillArrows);
  EXPECT_TRUE(t.expandWild);
  // A wheel of two arrows shows only one of the three extra arrows won.
  KoLFMillLayout twoArrows = KoLFMillLayout::Default();
  twoArrows.arrows = 2;
  // The tally keeps the arrows won; the limit of the wheel applies only when the active arrows are
  // asked for.
  EXPECT_EQ(t.ActiveArrows(twoArrows), 2);
}

TEST(MillRulesTest, APlayedMillUsesItsSpinsAndEndsOnAWheelThatGivesThemBack) {
  platform::Random random(5);
  const KoMillTallies played = KoPlayMill(KoLFMillLayout::Default(), {3, 0, 10}, random);
  EXPECT_EQ(played.millSpins, 0);
  // Three spins were given at the start and prizes can only add more, so the mill turns at least
  // three times.
  EXPECT_GE(played.turns, 3);
  EXPECT_GE(played.freeSpins, 10);
  // Every slot a spin back: the mill would turn for ever.
  const KoLFMillLayout endless{{T::MillSpins_1}, 1};
  const KoMillTallies stopped = KoPlayMill(endless, {3, 0, 10}, random);
  EXPECT_EQ(stopped.turns, kMaxMillTurns);
}

}  // namespace
}  // namespace reelhall
