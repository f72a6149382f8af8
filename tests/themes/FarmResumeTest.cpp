// The farm machine's feature file also keeps the mill bonus and the free games' multiplier: a
// restart opens into the mill with its tallies, a turn cut short collects its slot, and a kill at
// any point pays the mill's coins and the free games' win exactly once.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "maths/MathsTestSupport.h"
#include "panels/KoAlertRewardAnim.h"
#include "state/KoFeatureFile.h"
#include "tests/themes/FarmFixture.h"

namespace reelhall::testing {
namespace {

class FarmResume : public FarmMachineFixture<> {
 protected:
  explicit FarmResume(platform::HeadlessOptions options = {}) : FarmMachineFixture(options) {}

  // The farm machine with `wheel`, and `freeStrip` on every reel in free games when given.
  void Start(const nlohmann::json& wheel, const std::string& freeStrip = {}) {
    _machineJson = FarmMachineJson();
    _machineJson["screen"]["mill"] = wheel;
    if (!freeStrip.empty())
      for (auto& reel : _machineJson["reels"]) reel["freeStrip"] = freeStrip;
    Build(_machineJson);
  }
  // The game killed and started again on `files`, by default the data folder as it is now.
  void Restart(std::optional<MemoryStorage::Files> files = std::nullopt) {
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    KillTheGame(harness, settings, storage, files ? *files : storage.files());
    Build(_machineJson);
  }
  std::filesystem::path FeatureFile() { return KoFeatureFile(storage, "ViredOrad").FilePath(); }
  KoAlertRewardAnim& rewardAlert() { return *farm.screen.rewardAlert; }
  bool PopUpOpen() { return startAlert().active() || winAlert().active() || rewardAlert().active(); }
  // Plays the feature on screen to its end: START, the mill's turns, every collect.
  void PlayOut() {
    for (int step = 0; step < 300; ++step) {
      if (!reels().freeGame() && !PopUpOpen() && !bonus().active() && !storage.Exists(FeatureFile())) return;
      if (startAlert().active()) farm.bonus.startButton->Click();
      if (bonus().active() && !bonus().running() && bonus().millSpins() > 0) farm.bonus.spinButton->Click();
      if (winAlert().active()) winAlert().collectButton->Click();
      if (rewardAlert().active()) rewardAlert().collectButton->Click();
      harness.advance(0.5);
    }
    FAIL() << "the feature did not end";
  }
  void CollectTheMillWin() {
    harness.advance(1.5);
    ASSERT_TRUE(winAlert().active());
    harness.click(winAlert().collectButton->node());
  }

  nlohmann::json _machineJson;
};

TEST_F(FarmResume, TheMillGoesOnAfterARestartWithItsTallies) {
  Start(UniformWheel("Multiplier_1", 12, 1));
  OpenMill({3, 0, 10});
  bonus().RewardForType(KoLFBGRewardTypes::ExpandWild);
  TurnMill();
  TurnMill();
  const KoFeatureRecord::Mill tallies = bonus().tallies();
  ASSERT_EQ(tallies.multiplier, 3);
  ASSERT_EQ(tallies.millSpins, 1);

  Restart();
  EXPECT_TRUE(bonus().active());
  EXPECT_EQ(bonus().tallies(), tallies);
  EXPECT_EQ(bonus().multiplierLabel->text(), "X3");
  EXPECT_EQ(bonus().millSpinLabel->text(), "1");
  EXPECT_TRUE(bonus().expandWildNode->activeSelf());
  EXPECT_TRUE(reels().expandWildSwitch());

  TurnMill();
  CollectTheMillWin();
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().multiplier(), 4);
  EXPECT_EQ(freeGamePanel().freeSpins(), 10);
  EXPECT_TRUE(reels().expandWildSwitch());
}

TEST_F(FarmResume, ATurnCutShortCollectsItsSlotWhenTheMillOpensAgain) {
  Start(UniformWheel("Coins_500", 12, 1));
  OpenMill({2, 0, 10});
  harness.click(farm.bonus.spinButton->node());
  harness.advance(1);
  ASSERT_TRUE(mill().turning());
  const int stop = mill().stopIdx();

  Restart();
  EXPECT_TRUE(bonus().active());
  EXPECT_FALSE(mill().turning());
  EXPECT_EQ(bonus().coins(), 500);
  EXPECT_EQ(bonus().millSpins(), 1);
  EXPECT_EQ(mill().stopIdx(), stop);
  const platform::Vec2 hub = mill().node().worldPosition();
  const float slot = KoLFBGMill::Angle(hub, mill().rewards[static_cast<size_t>(stop)]->worldPosition());
  const float arrow = KoLFBGMill::Angle(hub, mill().arrows[0]->worldPosition());
  const float off = std::fmod(std::fabs(slot - arrow), 360.0f);
  EXPECT_LT(std::min(off, 360 - off), 0.5f) << "the wheel stands with the slot under the first arrow";
}

TEST_F(FarmResume, ABonusWonButNotYetPlayedOpensAgainWithTheScattersSettings) {
  struct Case {
    KoSymbolType scatter;
    int symbols;
    bool millOpen;  // else only the win pop-up: the free-spin scatter skips the mill
    int millSpins, freeSpins;
  };
  Start(UniformWheel("Coins_500"));
  for (const Case& c : std::vector<Case>{{KoSymbolType::SymbolBonus_1, 4, true, 4, 20},
                                         {KoSymbolType::SymbolFreeSpin_S_1, 3, false, 3, 10}}) {
    SCOPED_TRACE(ToString(c.scatter));
    Restart(MemoryStorage::Files{});  // a fresh data folder
    reels().ScatterEvent(c.symbols, c.scatter);
    Restart();
    EXPECT_EQ(bonus().active(), c.millOpen);
    EXPECT_EQ(winAlert().active(), !c.millOpen);
    EXPECT_FALSE(startAlert().active());
    EXPECT_EQ(bonus().millSpins(), c.millSpins);
    EXPECT_EQ(bonus().freeSpins(), c.freeSpins);
    EXPECT_EQ(bonus().mulitplier(), KoLFBonusGame::kStartMultiplier);
  }
}

TEST_F(FarmResume, FreeGamesAfterTheMillGoOnWithTheirMultiplierAndBet) {
  Start(UniformWheel("Multiplier_2", 12, 1));
  const int64_t bet = farm.screen.bottomPanel->totalBet();
  OpenMill({1, 0, 10});
  TurnMill();
  CollectTheMillWin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return freeGamePanel().freeSpins() == 9 && reels().enable(); }));
  const int64_t won = freeGamePanel().win();

  Restart();
  EXPECT_TRUE(reels().freeGame());
  EXPECT_FALSE(bonus().active());
  EXPECT_FALSE(winAlert().active());
  EXPECT_EQ(freeGamePanel().freeSpins(), 9);
  EXPECT_EQ(freeGamePanel().win(), won);
  EXPECT_EQ(freeGamePanel().multiplier(), 3);
  EXPECT_TRUE(freeGamePanel().multiplierNode->activeSelf());
  EXPECT_EQ(freeGamePanel().multiplierLabel->text(), "X3");
  EXPECT_EQ(freeGamePanel().totalBet(), bet);
  EXPECT_EQ(freeGamePanel().totalBetLabel->text(), std::to_string(bet));
}

TEST_F(FarmResume, AMillTurnOffTheWheelIsSetAsideAndTheMachineOpensNormally) {
  KoFeatureRecord record;
  record.phase = KoFeatureRecord::Phase::Mill;
  record.mill.emplace();
  record.mill->millSpins = 1;
  record.mill->turn = 40;
  const std::string text = KoFeatureFile::Write(record, "ViredOrad");
  Start(UniformWheel("Coins_500"));
  LogCapture log;
  Restart(MemoryStorage::Files{{FeatureFile(), std::vector<uint8_t>(text.begin(), text.end())}});
  EXPECT_FALSE(bonus().active());
  EXPECT_FALSE(PopUpOpen());
  EXPECT_TRUE(reels().enable());
  EXPECT_FALSE(storage.Exists(FeatureFile()));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("feature-ViredOrad.json.corrupt-"), std::string::npos) << log.errors[0];
}

class FarmKill : public FarmResume {
 protected:
  FarmKill() : FarmResume({.framesPerSecond = 20}) {}
};

// From the mill's START to the free games' reward, every write to the data folder is a place a
// kill can fall after: the game started again from each one pays the mill's coins and the free
// games' win once.
TEST_F(FarmKill, AKillAfterAnyWriteOfTheBonusNeitherLosesNorDoublesItsWins) {
  // Every free spin wins the same.
  Start(UniformWheel("Coins_500", 12, 1), "1 1 1 1 1 1 1 1");
  reels().ScatterEvent(1, KoSymbolType::SymbolBonus_1);
  startAlert().settings = {1, 0, 2};
  harness.advance(0.6);
  const int64_t start = settings->coins();
  std::vector<MemoryStorage::Files> kills;
  storage.journal = &kills;
  PlayOut();
  storage.journal = nullptr;
  const int64_t won = settings->coins() - start;
  ASSERT_GT(won, 500) << "the mill's coins and a free-game win";
  ASSERT_FALSE(kills.empty());

  for (size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k + 1) + " of " + std::to_string(kills.size()));
    Restart(kills[k]);
    PlayOut();
    EXPECT_EQ(settings->coins(), start + won);
  }
}

}  // namespace
}  // namespace reelhall::testing
