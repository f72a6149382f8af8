// A running free game and the reward that closes it live in the machine's feature file: a
// restart on the same data folder opens into them again, a kill at any point pays the win
// exactly once, and a file the machine cannot resume is set aside.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "machine/KoSimulationSwitch.h"
#include "maths/MathsTestSupport.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoFreeGamePanel.h"
#include "state/KoFeatureFile.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// Free strips with the sticky symbol 1 on every reel, so free spins leave sticky symbols.
const std::vector<std::string> kStickyFreeStrips{"1 2 3 4 1 5 6 2", "3 1 4 2 5 1 6 3", "2 4 1 6 3 5 1 4"};

// Runs a machine's free games and lets a test kill the game at a chosen moment, then build it
// again from the same machine JSON and a chosen state of the data folder.
class FeatureResume : public MachineFixture {
 protected:
  explicit FeatureResume(platform::HeadlessOptions options = {}) : MachineFixture(options) {}

  void Start(nlohmann::json machineJson) {
    _machineJson = std::move(machineJson);
    Build(_machineJson);
  }
  // The game killed and started again on `files`, by default the data folder as it is now.
  void Restart(std::optional<MemoryStorage::Files> files = std::nullopt) {
    // The event is static and outlives the screen, so this fixture's subscriptions are dropped
    // before the next Build.
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    // No value means the folder as it stands; a given map, even an empty one, replaces it.
    KillTheGame(harness, settings, storage, files ? *files : storage.files());
    Build(_machineJson);
  }
  std::filesystem::path FeatureFile() { return KoFeatureFile(storage, "Fixture5x3").FilePath(); }
  KoFreeGamePanel& panel() { return *screen.freeGamePanel; }
  // Maps cell to symbol type rather than to the overlay, so that the result can be compared across
  // a restart, which builds new overlays.
  std::map<std::pair<int, int>, KoSymbolType> Sticky() {
    std::map<std::pair<int, int>, KoSymbolType> cells;
    for (const auto& [cell, overlay] : reels().stickingSymbols) cells[cell] = overlay->type();
    return cells;
  }
  // Plays the feature on screen to its end, collecting the reward the moment it shows.
  void PlayOut() {
    // At most 240 steps of half a second, two minutes of game time, so a feature that hangs fails
    // the test instead of looping for good.
    for (int step = 0; step < 240; ++step) {
      // The end needs all three: free games off, no reward on show and the feature file gone.
      // Between the last spin and the collecting, the first alone would already hold.
      if (!reels().freeGame() && !screen.rewardAlert->active() && !storage.Exists(FeatureFile())) return;
      if (screen.rewardAlert->active()) screen.rewardAlert->collectButton->Click();
      harness.advance(0.5);
    }
    // FAIL returns from this helper alone; the calling test goes on with the failure recorded.
    FAIL() << "the feature did not end";
  }

  nlohmann::json _machineJson;
};

TEST_F(FeatureResume, FreeGamesGoOnAfterARestartWithTheirSpinsWinBetAndStickySymbols) {
  Start(WithStrips(FixtureMachineJson(), kLosingStrips, kStickyFreeStrips));
  settings->setMaxStep(3);
  // This machine's bet panel forgets its step: the new screen starts at the lowest bet.
  harness.click(*screen.bottomPanel->node().FindInDescendants("BetPlus"));
  const int64_t bet = screen.bottomPanel->totalBet();
  panel().setFreeSpins(4);
  reels().setFreeGame(true);
  // Stops between two spins, with two of the four played, so the values read next are settled.
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return panel().freeSpins() == 2 && reels().enable(); }));
  const int64_t won = panel().win();
  const auto sticky = Sticky();
  // Without a sticky symbol the comparisons after the restart would match two empty maps and prove
  // nothing.
  ASSERT_FALSE(sticky.empty());
  // Read while the feature is half played. The closing check, this balance plus the whole reward,
  // holds only if the part won so far has not been paid yet.
  const int64_t balance = settings->coins();

  Restart();
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(reels().scrollView->currentPage(), 1);
  EXPECT_FALSE(screen.bottomPanel->enableSpin());
  EXPECT_EQ(panel().freeSpins(), 2);
  EXPECT_EQ(panel().win(), won);
  // If the panel showed the old bet again, the next check would pass even with a bet taken from
  // the panel instead of the resumed feature.
  ASSERT_NE(screen.bottomPanel->totalBet(), bet);
  EXPECT_EQ(reels().freeGameBet(), bet);
  EXPECT_EQ(Sticky(), sticky);

  // Counting begins after the restart, so the total must be the two spins that were left, not the
  // four of the whole feature.
  KoSpinCounters counters;
  platform::ScopedInstance counting(counters);
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return panel().freeSpins() == 1 && reels().enable(); }));
  EXPECT_EQ(reels().lineBet, static_cast<double>(bet / reels().unitBet));
  for (const auto& [cell, type] : sticky) EXPECT_EQ(reels().CellToSymbol({cell.first, cell.second})->type(), type);
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return !reels().freeGame(); }));
  EXPECT_EQ(counters.numSpins, 2);
  ASSERT_TRUE(screen.rewardAlert->active());
  const int64_t reward = screen.rewardAlert->reward();
  // The spins played after the restart can add to the win, so the reward may be higher than what
  // was won before, but not lower.
  EXPECT_GE(reward, won);
  harness.advance(1.5);
  harness.click(screen.rewardAlert->collectButton->node());
  EXPECT_EQ(settings->coins(), balance + reward);
  EXPECT_FALSE(storage.Exists(FeatureFile()));
}

TEST_F(FeatureResume, ASpinCutShortByAKillIsPlayedAgainWithTheSameOutcome) {
  Start(WithStrips(FixtureMachineJson(), kLosingStrips, kStickyFreeStrips));
  panel().setFreeSpins(3);
  reels().setFreeGame(true);
  // The reels are disabled while a spin runs, so this waits for the first spin to be under way.
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().enable(); }));
  harness.advance(0.5);
  // A copy taken in the middle of the spin. The game then plays on to show how that spin lands,
  // and the restart goes back to this copy.
  const MemoryStorage::Files duringTheSpin = storage.files();
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return reels().enable(); }));
  const auto landed = Shown();
  const int64_t won = panel().win();
  const auto sticky = Sticky();

  Restart(duringTheSpin);
  EXPECT_EQ(panel().freeSpins(), 3) << "the spin under way is still to play";
  EXPECT_EQ(panel().win(), 0);
  // Two waits are needed: the reels may still be enabled before the spin starts, and waiting for
  // that alone could end too early.
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().enable(); }));
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return reels().enable(); }));
  // Symbols, win, counter and sticky cells must all match the first landing; a newly drawn spin
  // could differ in any of them.
  EXPECT_EQ(Shown(), landed);
  EXPECT_EQ(panel().win(), won);
  EXPECT_EQ(panel().freeSpins(), 2);
  EXPECT_EQ(Sticky(), sticky);
}

class FeatureKill : public FeatureResume {
 protected:
  // At 20 frames a second each half-second step of PlayOut is ten frames. The test replays the
  // feature once per write, so the frame count weighs on its running time.
  FeatureKill() : FeatureResume({.framesPerSecond = 20}) {}
};

// Every write to the data folder is a place a kill can fall after: the game started again from
// each one ends with the free games' win in the balance once.
TEST_F(FeatureKill, AKillAfterAnyWriteOfTheFreeGamesNeitherLosesNorDoublesTheirWin) {
  Start(WithStrips(FixtureMachineJson(), kLosingStrips, kWinningStrips));
  const int64_t start = settings->coins();
  std::vector<MemoryStorage::Files> kills;
  // From here on the storage adds its files to `kills` after each write, up to and including the
  // writes made while the reward is collected.
  storage.journal = &kills;
  panel().setFreeSpins(2);
  reels().setFreeGame(true);
  PlayOut();
  // Recording must stop before the restarts, which write to the same storage and would add to
  // `kills` while the loop walks it.
  storage.journal = nullptr;
  const int64_t won = settings->coins() - start;
  // With no win at all, a lost payout and a doubled one would look the same as a correct one.
  ASSERT_GT(won, 0);
  ASSERT_FALSE(kills.empty());

  for (size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k + 1) + " of " + std::to_string(kills.size()));
    Restart(kills[k]);
    PlayOut();
    // A lower balance means the win was lost, a higher one that it was paid more than once.
    EXPECT_EQ(settings->coins(), start + won);
  }
}

TEST_F(FeatureResume, AFileTheMachineCannotResumeIsSetAsideAndTheMachineOpensNormally) {
  // A record the other cases start from, so that each of them breaks one thing, such as a sticky
  // cell in column 7 of a five-column grid.
  KoFeatureRecord threeSpins;
  threeSpins.freeSpins = 3;
  KoFeatureRecord offTheGrid = threeSpins;
  offTheGrid.sticky = {{7, 0, KoSymbolType::Symbol_1}};
  KoFeatureRecord shortStops = threeSpins;
  shortStops.spinStops = {1, 2};
  KoFeatureRecord mill;
  mill.phase = KoFeatureRecord::Phase::Mill;
  mill.mill.emplace().millSpins = 2;
  KoFeatureRecord grave;
  grave.phase = KoFeatureRecord::Phase::Grave;
  grave.grave.emplace().graves = 3;
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"freeSpins\": 3"},
      {"another machine's", KoFeatureFile::Write(threeSpins, "ViredOrad")},
      {"a sticky cell off the grid", KoFeatureFile::Write(offTheGrid, "Fixture5x3")},
      {"stops for two reels of five", KoFeatureFile::Write(shortStops, "Fixture5x3")},
      {"a mill on a machine without one", KoFeatureFile::Write(mill, "Fixture5x3")},
      {"a grave bonus on a machine without one", KoFeatureFile::Write(grave, "Fixture5x3")},
  };
  // Start is not called: the Restart in the loop builds the screen, so the machine opens with the
  // bad file already in place.
  _machineJson = FixtureMachineJson();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
    // Must exist before Restart, because the error is logged while the machine opens. Each case
    // has its own, so errors do not add up.
    LogCapture log;
    Restart(MemoryStorage::Files{{FeatureFile(), bytes}});
    EXPECT_FALSE(reels().freeGame());
    EXPECT_FALSE(screen.rewardAlert->active());
    EXPECT_EQ(reels().scrollView->currentPage(), 0);
    EXPECT_TRUE(reels().enable());
    EXPECT_TRUE(screen.bottomPanel->enableSpin());
    EXPECT_FALSE(storage.Exists(FeatureFile()));
    // The bad file is renamed, not deleted: exactly one copy with a suffix must remain, byte for
    // byte the same. Restart replaces the whole folder, so copies from earlier cases are not
    // counted.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> kept;
    for (const auto& [file, content] : storage.files())
      if (file.filename().string().starts_with("feature-Fixture5x3.json.corrupt-")) kept.emplace_back(file.filename(), content);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].second, bytes);
    std::vector<std::string> aboutTheFile;
    for (const std::string& error : log.errors)
      if (error.find("feature-Fixture5x3.json") != std::string::npos) aboutTheFile.push_back(error);
    // One error per bad file, and it must name the kept copy so that the file can be found from
    // the log.
    ASSERT_EQ(aboutTheFile.size(), 1u);
    EXPECT_NE(aboutTheFile[0].find(kept[0].first), std::string::npos) << aboutTheFile[0];
  }
}

}  // namespace
}  // namespace reelhall::testing
