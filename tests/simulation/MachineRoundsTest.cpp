#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "maths/KoBetLadder.h"
#include "maths/RedrawControl.h"
#include "maths/bonus/KoPickBonusRules.h"
#include "maths/bonus/KoZLGraveLayout.h"
#include "simulation/ClassicSevenRound.h"
#include "simulation/FullCycle.h"
#include "simulation/GemsRound.h"
#include "simulation/MoonRound.h"
#include "simulation/ScatterOdds.h"
#include "simulation/TriggerFigures.h"
#include "simulation/WholeRounds.h"
#include "simulation/ZombieRound.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::kZ99;
using testing::LoadMachine;

struct MachineCase {
  const char* machine;
  int feature;        // the feature the triggers start
  int freeFeature;    // the free games' feature, or -1
  int mostFreeSpins;  // the most free spins one trigger can give
};

const MachineCase kCases[] = {
    {"RazidEdovu", ClassicSevenRound::kFreeGames, ClassicSevenRound::kFreeGames, 20},
    {"VivaRodiZedi", GemsRound::kPickBonus, -1, 0},
    {"Dirediruvo", ZombieRound::kGraveBonus, ZombieRound::kFreeGames, KoZLGraveTally::kStartFreeSpins + 5 * 8},
};

// Each machine's features sampled by its round model against the exact figures analyze prints:
// the strips' exact scatter counts, the free strips' full cycle and the bonus's own expectation.
TEST(MachineRoundsTest, FeaturesFallInsideTheIntervalsOfTheirExactWorth) {
  for (const MachineCase& c : kCases) {
    SCOPED_TRACE(c.machine);
    const KoMachineDefinition machine = LoadMachine(c.machine);
    const std::optional<TriggerFigures> exact = TriggerFigures::For(machine, 4);
    ASSERT_TRUE(exact);
    const FullCycleFigures base = FullCycle::Run(machine, false, 4);
    for (const int step : {0, 19}) {
      SCOPED_TRACE(step);
      const int64_t bet = KoBetLadder::kEntryLevels[static_cast<size_t>(step)];
      const float p = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[static_cast<size_t>(step)], machine.baseRTP,
                                       machine.stripsHitFreq);
      const double factor = 1 + (1 - base.hitFrequency()) * std::clamp(static_cast<double>(p), 0.0, 1.0);
      constexpr int64_t kRounds = 4'000'000;
      WholeRoundSettings settings;
      settings.rounds = kRounds;
      settings.threads = 4;
      settings.seed = 2027 + static_cast<uint64_t>(step);
      settings.probRejectZero = p;
      settings.totalBet = bet;
      const WholeRoundResult sim = WholeRounds::Run(machine, settings);
      const double se = sim.standardError();
      double features = sim.FeatureRtp(c.feature);
      if (c.freeFeature >= 0 && c.freeFeature != c.feature) features += sim.FeatureRtp(c.freeFeature);
      const double worth = exact->FeatureRtp(bet, factor);
      EXPECT_NEAR(features, worth, kZ99 * se);
      EXPECT_NEAR(sim.rtp(), base.rtp * factor + worth, kZ99 * se);
      const double triggers = exact->TriggerChance(factor);
      const double starts = static_cast<double>(sim.tally.featureStarts[static_cast<size_t>(c.feature)]) / kRounds;
      EXPECT_NEAR(starts, triggers, kZ99 * std::sqrt(triggers / kRounds));
      if (c.freeFeature >= 0) {
        EXPECT_NEAR(sim.FeatureRtp(c.freeFeature), exact->FreeGamesRtp(factor), kZ99 * se);
        // A round's free spins X lie in 0 .. most, so Var X <= E[X^2] <= most E[X].
        const double freeSpins = exact->FreeSpinsPerRound(factor);
        const double played = static_cast<double>(sim.tally.freeSpins) / kRounds;
        EXPECT_NEAR(played, freeSpins, kZ99 * std::sqrt(c.mostFreeSpins * freeSpins / kRounds));
      }
    }
  }
}

// The moon bonus has no exact worth, but its trigger has: six or more moons, at the strips' exact
// odds; the base game's share is the strips' line wins alone (the trigger's moons are the bonus's).
TEST(MachineRoundsTest, MoonBonusesStartAtTheStripsExactOdds) {
  const KoMachineDefinition machine = LoadMachine("NovaLirudi");
  const FullCycleFigures base = FullCycle::Run(machine, false, 4);
  const std::vector<double> odds = ScatterCountOdds(machine, MoonRound::kMoonSymbol);
  double trigger = 0;
  for (size_t count = static_cast<size_t>(machine.dictionary.RuleOf(MoonRound::kMoonSymbol).ScatterMinimum(false));
       count < odds.size(); ++count)
    trigger += odds[count];
  const float p = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[0], machine.baseRTP, machine.stripsHitFreq);
  const double factor = 1 + (1 - base.hitFrequency()) * std::clamp(static_cast<double>(p), 0.0, 1.0);
  constexpr int64_t kRounds = 4'000'000;
  WholeRoundSettings settings;
  settings.rounds = kRounds;
  settings.threads = 4;
  settings.seed = 2027;
  settings.probRejectZero = p;
  settings.totalBet = KoBetLadder::kEntryLevels[0];
  const WholeRoundResult sim = WholeRounds::Run(machine, settings);
  const double starts = static_cast<double>(sim.tally.featureStarts[MoonRound::kMoonBonus]) / kRounds;
  EXPECT_NEAR(starts, trigger * factor, kZ99 * std::sqrt(trigger * factor / kRounds));
  EXPECT_NEAR(sim.BaseRtp(), base.rtp * factor, kZ99 * base.standardDeviation() / std::sqrt(static_cast<double>(kRounds)));
  // At most fourteen spins bring moons to a grid that starts with six, and the fifth strike ends
  // the bonus: none plays more than 19 spins.
  EXPECT_LE(sim.tally.featureLength[MoonRound::kMoonBonus], 19 * sim.tally.featureStarts[MoonRound::kMoonBonus]);
  EXPECT_EQ(sim.tally.freeSpins, sim.tally.featureLength[MoonRound::kMoonBonus]);
}

// The random picker plays the pick bonus to the blind-pick expectation of its rules.
TEST(MachineRoundsTest, ThePickBonusPlayedAtRandomPaysItsExpectedUnits) {
  platform::Random random(5);
  constexpr int kBonuses = 200'000;
  for (const int boxes : {1, 3, 4}) {
    SCOPED_TRACE(boxes);
    double sum = 0, squares = 0;
    for (int i = 0; i < kBonuses; ++i) {
      // At a total bet equal to the unit bet a coin is a table unit.
      const double units = static_cast<double>(PlayPickBonus(1, boxes, 25, 25, random).coins);
      sum += units;
      squares += units * units;
    }
    const double mean = sum / kBonuses;
    const double sd = std::sqrt(squares / kBonuses - mean * mean);
    EXPECT_NEAR(mean, KoPickBonusRules::ExpectedUnits(boxes), kZ99 * sd / std::sqrt(kBonuses));
  }
}

// The grave bonus played pick by pick against the worth its prize odds give.
TEST(MachineRoundsTest, GraveBonusesPlayedOutMatchTheirWorth) {
  const KoZLGraveTemplates hands = KoZLGraveTemplates::Standard();
  platform::Random random(11);
  constexpr int kBonuses = 200'000;
  for (const int picks : {3, 4, 5}) {
    SCOPED_TRACE(picks);
    const KoZLGraveWorth worth = KoZLGraveWorth::Of(hands, picks);
    double coins = 0, coinSquares = 0, spinsTimesMultiplier = 0, stmSquares = 0;
    for (int i = 0; i < kBonuses; ++i) {
      const KoZLGraveTally t = PlayGraveBonus(hands, picks, random);
      const double c = static_cast<double>(t.coins);
      const double stm = static_cast<double>(t.freeSpins) * t.freeGameMultiplier();
      coins += c;
      coinSquares += c * c;
      spinsTimesMultiplier += stm;
      stmSquares += stm * stm;
    }
    const auto bound = [](double sum, double squares) {
      const double mean = sum / kBonuses;
      return kZ99 * std::sqrt((squares / kBonuses - mean * mean) / kBonuses);
    };
    EXPECT_NEAR(coins / kBonuses, worth.coins, bound(coins, coinSquares));
    EXPECT_NEAR(spinsTimesMultiplier / kBonuses, worth.spinsTimesMultiplier, bound(spinsTimesMultiplier, stmSquares));
  }
}

}  // namespace
}  // namespace reelhall
