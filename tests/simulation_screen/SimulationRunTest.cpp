/*
 * Drives the statistics component with a scripted machine, so that the pacing, the re-draws and
 * the export can be checked without real reels. A test sets the script and the number of spins,
 * calls Simulation(), and lets the harness run frames until the component stops running. The
 * component asks the machine to draw and predict for each spin, and the machine counts those
 * calls. Totals are then compared with the counts, the log or the written file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "simulation/screen/SimulationStats.h"
#include "support/TempFolder.h"

namespace reelhall {
namespace {

// A machine whose predictions follow a script: outcome k of the run wins when `wins(k)` says so.
class ScriptedMachine : public KoSimulatedMachine {
 public:
  // The argument counts predictions and not spins: a re-draw uses up an outcome of its own.
  std::function<bool(int)> wins = [](int) { return false; };
  // A negative probability turns re-draws off, so by default each spin takes exactly one outcome.
  float p = -1;
  bool inFreeGame = false;
  int draws = 0;
  int predictions = 0;

  void RandomeReels() override { ++draws; }
  bool CheckIfWillWin() override { return wins(predictions++); }
  float targetRTP() const override { return 0.95f; }
  float probRejectZero() const override { return p; }
  bool freeGame() const override { return inFreeGame; }
  int64_t totalBet() const override { return 500; }
};

class SimulationRunTest : public ::testing::Test {
 protected:
  // The data folder is redirected before the component exists, so nothing is written to the real
  // one.
  SimulationRunTest() {
    platform::DataFolder::SetOverride(folder.path());
    stats = &harness.scene().AddChild("Machine").AddComponent<SimulationStats>();
    harness.advanceFrames(1);
  }
  ~SimulationRunTest() override { platform::DataFolder::SetOverride(std::nullopt); }

  // Runs frames until the run has exported.
  void Finish() { ASSERT_TRUE(harness.advanceUntil(60, [this] { return !stats->running(); })); }

  testing::TempFolder folder;
  std::vector<std::string> infos;
  // The sink writes into infos and so is declared after it: members are destroyed in reverse
  // order, and the list outlives the sink. The harness goes first, while lines can still be
  // logged.
  platform::ScopedLogSink sink{[this](platform::LogLevel, std::string_view line) { infos.emplace_back(line); }};
  platform::Harness harness;
  SimulationStats* stats = nullptr;
  ScriptedMachine machine;
};

// Simulation() plays spin 0 before it returns and pauses there. Each frame then plays up to the
// next multiple of 100, giving 1, 101 and 201 predictions, and the last frame plays the 49 that
// are left.
TEST_F(SimulationRunTest, TheFirstPauseComesRightAfterTheFirstSpinThenEveryHundred) {
  stats->setSimulations(250);
  stats->Simulation(machine);
  EXPECT_EQ(machine.predictions, 1);
  EXPECT_EQ(SimulationStats::instance(), stats);
  harness.advanceFrames(1);
  EXPECT_EQ(machine.predictions, 101);
  harness.advanceFrames(1);
  EXPECT_EQ(machine.predictions, 201);
  Finish();
  EXPECT_EQ(machine.predictions, 250);
  EXPECT_EQ(infos.front(), "Simulations: 250");
}

TEST_F(SimulationRunTest, HitsAndMissesAddUpToTheSpinsAndLosersAreReDrawnOnce) {
  // Every third outcome wins; every losing first outcome is drawn again (p above 1).
  machine.wins = [](int k) { return k % 3 == 0; };
  // Three outcomes make two spins: outcome 0 wins, outcome 1 loses and is replaced by outcome 2,
  // which also loses. 300 spins therefore give 150 hits, 150 misses and 150 re-draws, from 450
  // predictions.
  machine.p = 2;
  stats->setSimulations(300);
  stats->Simulation(machine);
  Finish();
  EXPECT_EQ(stats->hits() + stats->misses(), 300);
  EXPECT_GT(stats->zerosRejected(), 0);
  EXPECT_EQ(machine.predictions, 300 + stats->zerosRejected());
  EXPECT_EQ(machine.draws, 300 + stats->zerosRejected());
  // A re-drawn spin whose second outcome also loses stays a miss.
  EXPECT_GT(stats->misses(), 0);
}

struct NoRedrawCase {
  const char* name;
  float p;
  bool freeGame;
};

// Either condition alone has to prevent re-draws: a probability below zero in the base game, or a
// free game even with a probability far above 1. The script loses every time, so each spin would
// qualify for one.
class SimulationNoRedrawTest : public SimulationRunTest, public ::testing::WithParamInterface<NoRedrawCase> {};

TEST_P(SimulationNoRedrawTest, NothingIsDrawnAgain) {
  machine.p = GetParam().p;
  machine.inFreeGame = GetParam().freeGame;
  stats->setSimulations(150);
  stats->Simulation(machine);
  Finish();
  EXPECT_EQ(stats->zerosRejected(), 0);
  EXPECT_EQ(stats->misses(), 150);
  EXPECT_EQ(machine.predictions, 150);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulationNoRedrawTest,
                         ::testing::Values(NoRedrawCase{"NegativeProbability", -0.05f, false},
                                           NoRedrawCase{"FreeGame", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulationRunTest, TheExportIsWrittenToTheDataFolderAndOpenedHalfASecondLater) {
  // Without re-draws outcome k is spin k, so the first 312 spins win and 688 lose. At a total bet
  // of 500 the 1000 spins cost 500000.
  machine.wins = [](int k) { return k < 312; };
  stats->setSimulations(1000);
  // A combo added by hand before the run stays in the tallies: index 2 is the third column of the
  // Symbol_2 row.
  stats->AddToCombo(KoSymbolType::Symbol_2, 2);
  stats->Simulation(machine);
  Finish();
  const auto file = folder.path() / "SimulationOutput.csv";
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("Simulations,1000,,Hits,312,Misses,688, Hit Ratio,0.312\n"), std::string::npos);
  EXPECT_NE(text.find("total credit spents,500000\n"), std::string::npos);
  EXPECT_NE(text.find("\nSymbol_2,0,0,1,0,0\n"), std::string::npos);
  EXPECT_TRUE(harness.backend().openedUrls().empty());
  harness.advance(0.55);
  ASSERT_EQ(harness.backend().openedUrls().size(), 1u);
  EXPECT_EQ(harness.backend().openedUrls()[0], file.string());
}

TEST_F(SimulationRunTest, CountersKeepGrowingOverASecondRun) {
  machine.wins = [](int) { return true; };
  stats->setSimulations(10);
  stats->Simulation(machine);
  Finish();
  stats->Simulation(machine);
  Finish();
  EXPECT_EQ(stats->hits(), 20);
}

// The first component stays the instance here, and it remains the simulation switch as well.
TEST_F(SimulationRunTest, ASecondStatisticsComponentGivesWay) {
  harness.scene().AddChild("Other").AddComponent<SimulationStats>();
  harness.advanceFrames(2);
  EXPECT_EQ(SimulationStats::instance(), stats);
  EXPECT_EQ(KoSimulationSwitch::instance(), stats);
}

}  // namespace
}  // namespace reelhall
