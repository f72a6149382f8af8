/*
 * Runs the statistics component on a full machine screen and checks what one press of spin does to
 * the balance, the reels, the tallies and the exported file. The fixture builds a machine from
 * chosen reel strips, puts the statistics on the node of the reels, and then waits for the run to
 * end. Strips that win or lose on every spin make the expected totals exact, so no tolerance is
 * needed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/DataFolder.h"
#include "simulation/screen/SimulationStats.h"
#include "support/TempFolder.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall {
namespace {

// The simulation mode of a real machine screen: the controller hands its spin to the statistics
// beside it, which spin without motion and export.
class MachineScreenSimulation : public testing::MachineFixture {
 protected:
  // The export goes to the data folder, so it is redirected to a temporary one that Output()
  // reads. The destructor body lifts the redirection while the folder member still exists.
  MachineScreenSimulation() { platform::DataFolder::SetOverride(folder.path()); }
  ~MachineScreenSimulation() override { platform::DataFolder::SetOverride(std::nullopt); }

  // The settings go in before the first frame, so the component already has them when it starts to
  // run; the free game state is then visible to a test before any press.
  void BuildWithStatistics(const std::vector<std::string>& strips, int64_t spins, bool freespinMode = false,
                           const std::vector<std::string>& freeStrips = {}) {
    Build(testing::WithStrips(testing::FixtureMachineJson(), strips, freeStrips));
    stats = &reels().node().AddComponent<SimulationStats>();
    stats->setSimulate(true);
    stats->setSimulations(spins);
    stats->setFreespinMode(freespinMode);
    harness.advanceFrames(1);
  }
  void PressSpinAndWait() {
    reels().Spin();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(harness.advanceUntil(120, [this] { return !stats->running(); }));
  }
  std::string Output() {
    std::ifstream in(folder.path() / "SimulationOutput.csv");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TempFolder folder;
  SimulationStats* stats = nullptr;
};

TEST_F(MachineScreenSimulation, OnePressTakesOneBetAndPlaysTheWholeRunWithoutMovingTheReels) {
  BuildWithStatistics(testing::kWinningStrips, 1000);
  const int64_t before = balance();
  PressSpinAndWait();
  EXPECT_EQ(BetsTaken(), 1);
  EXPECT_EQ(balance(), before - screen.bottomPanel->totalBet());  // simulated wins pay nothing
  EXPECT_FALSE(anyReelTurning());
  EXPECT_EQ(stats->hits(), 1000);
  EXPECT_EQ(stats->misses(), 0);
  // Every line shows five of symbol 2: 20 lines x 60 line bets per spin.
  const int64_t lineBet = screen.bottomPanel->totalBet() / 20;
  EXPECT_EQ(stats->creditsWon(), 1000 * 20 * 60 * lineBet);
  // Combo values are indexed from zero, so index 4 stands for five of a kind. 1000 spins on 20
  // lines give 20000, the last column of the Symbol_2 row in the export.
  EXPECT_EQ(stats->tally().comboCounts[static_cast<size_t>(KoSymbolType::Symbol_2)].GetComboValue(4), 1000 * 20);
  const std::string csv = Output();
  EXPECT_NE(csv.find("Simulations,1000,,Hits,1000,Misses,0, Hit Ratio,1\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nSymbol_2,0,0,0,0,20000\n"), std::string::npos);
  // The file is opened half a second after the export, so 0.6 s is enough to see it.
  harness.advance(0.6);
  ASSERT_EQ(harness.backend().openedUrls().size(), 1u);
}

TEST_F(MachineScreenSimulation, LosingStripsGiveOnlyMisses) {
  BuildWithStatistics(testing::kLosingStrips, 300);
  PressSpinAndWait();
  EXPECT_EQ(stats->hits(), 0);
  EXPECT_EQ(stats->hits() + stats->misses(), 300);
  EXPECT_EQ(stats->creditsWon(), 0);
}

TEST_F(MachineScreenSimulation, FreeSpinModeRunsOnTheFreeGameStripsWithoutReDraws) {
  BuildWithStatistics(testing::kLosingStrips, 200, true, testing::kWinningStrips);
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(stats->reelCount(), 5);
  PressSpinAndWait();
  EXPECT_EQ(stats->hits(), 200);
  EXPECT_EQ(stats->zerosRejected(), 0);
}

}  // namespace
}  // namespace reelhall
