#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "maths/KoBetLadder.h"
#include "maths/RedrawControl.h"
#include "maths/bonus/KoCSBonusGameSettings.h"
#include "maths/bonus/KoPickBonusRules.h"
#include "maths/bonus/KoZLGraveLayout.h"
#include "simulation/ClassicSevenRound.h"
#include "simulation/FullCycle.h"
#include "simulation/GemsRound.h"
#include "simulation/ScatterOdds.h"
#include "simulation/WholeRounds.h"
#include "simulation/ZombieRound.h"
#include "tests/simulation/SimulationTestSupport.h"

namespace reelhall {
namespace {

using testing::LoadMachine;

constexpr double kZ99 = 2.575829;

// What a trigger of `count` scatters gives on average: the feature's coins in total bets, and
// the free spins it plays.
struct TriggerWorth {
  double bets = 0;
  double freeSpins = 0;
};

struct MachineCase {
  const char* machine;
  KoSymbolType scatter;
  int feature;      // the feature whose coins the worth is (its starts are the triggers)
  int freeFeature;  // the free games' feature, or -1
  int mostFreeSpins;  // the most free spins one trigger can give
  // `freeSpinRtp`: the free-game strips' return per spin; `totalBet` of the round.
  std::function<TriggerWorth(int count, double freeSpinRtp, int64_t totalBet, const KoMachineDefinition&)> worth;
};

const MachineCase kCases[] = {
    {"RazidEdovu", ClassicSevenRound::kScatterSymbol, ClassicSevenRound::kFreeGames, ClassicSevenRound::kFreeGames, 20,
     [](int count, double freeRtp, int64_t, const KoMachineDefinition&) {
       const KoCSBonusGameSettings s = KoCSBonusGameSettings::ForScatter(count);
       return TriggerWorth{s.freeSpins * s.multiplier * freeRtp, static_cast<double>(s.freeSpins)};
     }},
    {"VivaRodiZedi", GemsRound::kChestSymbol, GemsRound::kPickBonus, -1, 0,
     [](int count, double, int64_t totalBet, const KoMachineDefinition& m) {
       const int multiplier = KoPickBonusRules::PayMultiplierForScatter(count, GemsRound::kChestSymbol);
       // The ladder's bets are multiples of the unit bet, so the scaling truncates nothing.
       EXPECT_EQ(totalBet % m.unitBet, 0);
       return TriggerWorth{multiplier * KoPickBonusRules::ExpectedUnits(KoPickBonusRules::StrikeBoxesOf(m)) / m.unitBet, 0};
     }},
    {"Dirediruvo", ZombieRound::kGraveSymbol, ZombieRound::kGraveBonus, ZombieRound::kFreeGames,
     KoZLGraveTally::kStartFreeSpins + 5 * 8,
     [](int count, double freeRtp, int64_t totalBet, const KoMachineDefinition& m) {
       const KoZLGraveLayout field = KoZLGraveLayout::FromScreen(m.screen.json(), m.name);
       const KoZLGraveWorth w = KoZLGraveWorth::Of(field.hands, KoZLGraveLayout::PicksForScatter(count));
       return TriggerWorth{w.InTotalBets(freeRtp, totalBet), w.freeSpins};
     }},
};

// Each machine's features sampled by its round model against their worth worked out from the
// strips' exact scatter counts, the free strips' full cycle and the bonus's own expectation.
TEST(MachineRoundsTest, FeaturesFallInsideTheIntervalsOfTheirExactWorth) {
  for (const MachineCase& c : kCases) {
    SCOPED_TRACE(c.machine);
    const KoMachineDefinition machine = LoadMachine(c.machine);
    const double freeRtp = c.freeFeature >= 0 ? FullCycle::Run(machine, true, 4).rtp : 0;
    const FullCycleFigures base = FullCycle::Run(machine, false, 4);
    const std::vector<double> odds = ScatterCountOdds(machine, c.scatter);
    const int minimum = machine.dictionary.RuleOf(c.scatter).ScatterMinimum(false);
    for (const int step : {0, 19}) {
      SCOPED_TRACE(step);
      const int64_t bet = KoBetLadder::kEntryLevels[static_cast<size_t>(step)];
      const float p = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[static_cast<size_t>(step)], machine.baseRTP,
                                       machine.stripsHitFreq);
      // A trigger always shows a record, so it is never drawn again: a re-drawn losing spin is a
      // second chance at one.
      const double factor = 1 + (1 - base.hitFrequency()) * std::clamp(static_cast<double>(p), 0.0, 1.0);
      double triggers = 0, worth = 0, freeSpins = 0;
      for (size_t count = static_cast<size_t>(minimum); count < odds.size(); ++count) {
        const TriggerWorth w = c.worth(static_cast<int>(count), freeRtp, bet, machine);
        triggers += odds[count] * factor;
        worth += odds[count] * factor * w.bets;
        freeSpins += odds[count] * factor * w.freeSpins;
      }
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
      EXPECT_NEAR(features, worth, kZ99 * se);
      EXPECT_NEAR(sim.rtp(), base.rtp * factor + worth, kZ99 * se);
      const double starts = static_cast<double>(sim.tally.featureStarts[static_cast<size_t>(c.feature)]) / kRounds;
      EXPECT_NEAR(starts, triggers, kZ99 * std::sqrt(triggers / kRounds));
      if (c.freeFeature >= 0) {
        // A round's free spins X lie in 0 .. most, so Var X <= E[X^2] <= most E[X].
        const double played = static_cast<double>(sim.tally.freeSpins) / kRounds;
        EXPECT_NEAR(played, freeSpins, kZ99 * std::sqrt(c.mostFreeSpins * freeSpins / kRounds));
      }
    }
  }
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
