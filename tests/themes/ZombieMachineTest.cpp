#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "machine/MachineTestSupport.h"
#include "machine/KoReel.h"
#include "machine/KoReelsAnimation.h"
#include "maths/MachineLoader.h"
#include "maths/MathsTestSupport.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "panels/gamble/KoCard.h"
#include "panels/gamble/KoZLGamble.h"
#include "panels/gamble/KoZLGambleContent.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "scenes/KoZLMachineScreen.h"
#include "simulation/RoundReels.h"
#include "simulation/ZombieRound.h"
#include "state/KoFeatureFile.h"
#include "state/KoGameSettings.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/zombie/KoZLBGGrave.h"
#include "themes/zombie/KoZLBGStartAlert.h"
#include "themes/zombie/KoZLBGWinAlert.h"
#include "themes/zombie/KoZLBGZombieHand.h"
#include "themes/zombie/KoZLBonusGame.h"
#include "themes/zombie/KoZLSymbol.h"
#include "tests/themes/FreeSpinPlay.h"

namespace reelhall::testing {
namespace {

using P = KoZLBGRewardTypes;

nlohmann::json ZombieMachineJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/Dirediruvo.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Base strips on which every line pays three bones (8 line bets) and no grave shows; free
// strips that pay nothing.
void ForceThreeBones(nlohmann::json& machine) {
  for (size_t c = 0; c < machine["reels"].size(); ++c) {
    machine["reels"][c]["strip"] = c < 3 ? "1 1 1" : "3 4 5";
    machine["reels"][c]["freeStrip"] = "2 3 4";
  }
}

// One grave on each of the first three reels, nothing paying on the lines.
void ForceThreeGraves(nlohmann::json& machine) {
  for (size_t c = 0; c < machine["reels"].size(); ++c) {
    machine["reels"][c]["strip"] = c < 3 ? "50 2 3" : "4 5 6";
    machine["reels"][c]["freeStrip"] = "2 3 4";
  }
}

// Free strips on which nothing pays: the second reel shares no symbol with the first.
void NothingPaysInFreeGames(nlohmann::json& machine) {
  for (size_t c = 0; c < machine["reels"].size(); ++c) machine["reels"][c]["freeStrip"] = c == 1 ? "4 5 6" : "1 2 3";
}

// The zombie machine screen on the headless backend with a fresh profile; every balance change
// is kept from the ledger.
class ZombieMachine : public ::testing::Test {
 protected:
  explicit ZombieMachine(platform::HeadlessOptions options = {}) : harness(options) {}

  void Build(nlohmann::json machineJson = ZombieMachineJson()) {
    platform::Random::Global().Seed(16);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "Dirediruvo");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    zombie = BuildZombieMachineScreen(harness.scene(), machine);
    zombie.screen.topPanel->store = &store;
    harness.advanceFrames(2);
    start = coins().bank();
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }

  KoZLReel& reels() { return *zombie.reels; }
  KoZLBonusGame& bonus() { return *zombie.bonus.bonusGame; }
  KoZLBGStartAlert& startAlert() { return *zombie.bonus.startAlert; }
  KoZLBGWinAlert& winAlert() { return *zombie.bonus.winAlert; }
  KoZLBottomPanel& panel() { return *zombie.bottomPanel; }
  KoBankCoinPanel& coins() { return *zombie.screen.topPanel->coinPanel; }

  // Grave g raises a hand holding `prize` only.
  void Rig(std::vector<P> prizes) {
    for (size_t g = 0; g < prizes.size(); ++g)
      zombie.bonus.graves[g]->animations = {GraveHandTemplate({prizes[g]}, static_cast<int>(g))};
  }
  // A spin by the spin button, until the reels rest and the wins are shown.
  void SpinByHand() {
    harness.click(zombie.screen.bottomPanel->spinButton->node());
    ASSERT_TRUE(harness.advanceUntil(8, [&] { return reels().enable(); }));
    harness.advance(0.5);
  }
  // The start pop-up's START, once its button is live, and the field's slide.
  void StartTheBonus() {
    ASSERT_TRUE(harness.advanceUntil(3, [&] { return startAlert().active(); }));
    harness.advance(1.6);
    harness.click(zombie.bonus.startButton->node());
    harness.advance(KoZLBonusGame::kMoveSeconds + 0.1);
  }
  void OpenGrave(int g) {
    harness.click(zombie.bonus.graves[static_cast<size_t>(g)]->node());
    harness.advance(0.7);
  }
  void CollectTheBonus() {
    ASSERT_TRUE(harness.advanceUntil(3, [&] { return winAlert().active(); }));
    harness.advance(2.5);
    harness.click(zombie.bonus.collectButton->node());
  }
  std::vector<int64_t> Ledger(std::string_view reason) const {
    std::vector<int64_t> amounts;
    for (const auto& c : changes)
      if (c.reason == reason) amounts.push_back(c.amount);
    return amounts;
  }
  // Every coin the balance gained or lost is in the ledger, and the profile holds the balance.
  void ExpectLedgerBalanced() {
    const int64_t sum = std::accumulate(changes.begin(), changes.end(), int64_t{0},
                                        [](int64_t s, const KoCoinChange& c) { return s + c.amount; });
    EXPECT_EQ(coins().bank(), start + sum);
    EXPECT_EQ(settings->coins(), coins().bank());
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  StoreSpy store;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoZLMachineScreen zombie;
  std::vector<KoCoinChange> changes;
  int64_t start = 0;
};

TEST_F(ZombieMachine, ThreeGravesYieldingCoinsSpinsAndTwoStepsGive1000Coins8FreeSpinsAtTimesThree) {
  nlohmann::json json = ZombieMachineJson();
  ForceThreeGraves(json);
  Build(json);
  Rig({P::Coins_1000, P::FreeSpins_3, P::Multiplier_2});
  SpinByHand();
  const int64_t lineWin = panel().win();  // the graves' spin also pays lines of twos
  ASSERT_GT(lineWin, 0);
  StartTheBonus();
  ASSERT_TRUE(bonus().inFront());
  EXPECT_EQ(bonus().select(), 3);
  EXPECT_EQ(bonus().selectCount->text(), "Graves left: 3");
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  OpenGrave(3);  // the fourth grave opens nothing more
  EXPECT_EQ(bonus().coins(), 1000);
  EXPECT_EQ(bonus().freeSpins(), 8);
  EXPECT_EQ(bonus().multiplier(), 2);
  EXPECT_EQ(bonus().selectCount->text(), "Graves left: 0");

  CollectTheBonus();
  EXPECT_EQ(winAlert().boardScript->multiplierLabel->text(), "X2") << "the board shows the steps won";
  ASSERT_TRUE(reels().freeGame());
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 8);
  EXPECT_EQ(zombie.freeGamePanel->multiplier(), 3);
  EXPECT_EQ(zombie.freeGamePanel->multiplierLabel->text(), "X3");
  const std::optional<KoFeatureRecord> kept = reels().FeatureRecord();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->multiplier, 3) << "a kill keeps the free games' multiplier";
  zombie.freeGamePanel->AddWin(100);
  EXPECT_EQ(zombie.freeGamePanel->win(), 300) << "free-game wins count three times";
  zombie.freeGamePanel->setWin(0);
  harness.click(zombie.bonus.collectButton->node());  // a second collect pays nothing
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{1000});
  EXPECT_EQ(Ledger(KoCoinReason::Bet), std::vector<int64_t>{-panel().totalBet()});
  EXPECT_EQ(Ledger(KoCoinReason::Win), std::vector<int64_t>{lineWin}) << "the triggering spin's lines, paid once";
  ExpectLedgerBalanced();
}

// The whole-round simulation's round against the zombie controller's own: the stops the screen
// drew, replayed, and the prizes its graves raised give the same graves to open, the same bonus
// coins and the same free games at the same multiplier.
TEST_F(ZombieMachine, TheSimulatedRoundMatchesTheControllersSpinForSpin) {
  nlohmann::json json = ZombieMachineJson();
  // A grave on each of the first three reels; the other strips and every free strip the machine's own.
  for (size_t c = 0; c < 3; ++c) json["reels"][c]["strip"] = "50 2 3";
  Build(json);
  const std::vector<P> prizes{P::FreeSpins_3, P::Multiplier_2, P::Coins_500, P::Multiplier_2, P::FreeSpins_3};
  Rig(prizes);
  reels().Spin();
  std::vector<std::vector<int>> stops(1);
  for (KoReel* reel : reels().reels) stops[0].push_back(reel->strips().curSymbolNode());
  ASSERT_TRUE(harness.advanceUntil(8, [&] { return reels().enable(); }));
  harness.advance(0.5);
  StartTheBonus();
  const int picks = bonus().select();
  for (int g = 0; g < picks; ++g) OpenGrave(g);
  CollectTheBonus();
  ASSERT_TRUE(reels().freeGame());
  PlayFreeSpins(harness, reels(), [&](const std::vector<int>& spun) { stops.push_back(spun); });
  if (HasFatalFailure()) return;
  KoAlertRewardAnim& reward = *zombie.screen.rewardAlert;
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return reward.active(); }));
  harness.advance(2.5);
  harness.click(reward.collectButton->node());
  harness.advance(2);

  const RoundStrips strips(machine);
  RoundReels simulated(strips, panel().totalBet());
  simulated.Replay(stops);
  platform::Random random(1);
  const RoundReels::Spin base = simulated.Base(random, RedrawThreshold(-1));
  ASSERT_EQ(KoZLGraveLayout::PicksForScatter(simulated.Scatters(ZombieRound::kGraveSymbol)), picks);
  KoZLGraveTally won;
  for (int g = 0; g < picks; ++g) won.Apply(prizes[static_cast<size_t>(g)]);
  RoundRecord round;
  ZombieRound(machine).PayBonus(simulated, random, won, picks, round);
  int64_t paid = 0;
  for (const int64_t win : Ledger(KoCoinReason::Win)) paid += win;
  EXPECT_EQ(base.coins, paid);
  const std::vector<int64_t> rewards = Ledger(KoCoinReason::Reward);
  ASSERT_EQ(rewards.size(), 2u) << "the graves' coins, then the free games' win";
  EXPECT_EQ(round.featureCoins[ZombieRound::kGraveBonus], rewards[0]);
  EXPECT_EQ(round.featureLength[ZombieRound::kFreeGames], static_cast<int64_t>(stops.size()) - 1);
  EXPECT_EQ(round.featureCoins[ZombieRound::kFreeGames], rewards[1]);
  EXPECT_GT(won.freeGameMultiplier(), 1);
  EXPECT_GT(rewards[1], 0) << "no free spin won: the multiplier went unchecked";
}

TEST_F(ZombieMachine, ThreeCoinPrizesGiveFiveFreeSpinsAtTimesOne) {
  Build();
  Rig({P::Coins_500, P::Coins_2000, P::Coins_500});
  reels().ScatterEvent(3, KoSymbolType::SymbolBonus_1);
  StartTheBonus();
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  CollectTheBonus();
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 5);
  EXPECT_EQ(zombie.freeGamePanel->multiplier(), 1);
  EXPECT_FALSE(zombie.freeGamePanel->muliplierEnable()) << "x1 shows no multiplier";
  harness.advance(KoZLBonusGame::kMoveSeconds);
  for (const KoZLBGGrave* grave : zombie.bonus.graves) {
    EXPECT_FALSE(grave->enable()) << "every grave closed for the next bonus";
    EXPECT_TRUE(grave->interactable());
    EXPECT_EQ(grave->hand(), nullptr) << "its hand sank and went";
  }
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{3000});
  ExpectLedgerBalanced();
}

TEST_F(ZombieMachine, EveryScatterAnnouncesThreeFourOrFiveGraves) {
  Build();
  struct Case {
    int scatters;
    int graves;
  };
  for (const Case& c : {Case{1, 3}, Case{2, 3}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 5}}) {
    SCOPED_TRACE(c.scatters);
    reels().ScatterEvent(c.scatters, KoSymbolType::SymbolBonus_1);
    EXPECT_TRUE(startAlert().active());
    EXPECT_EQ(startAlert().graveCount(), c.graves);
    EXPECT_EQ(startAlert().gravesLabel->text(), "OPEN " + std::to_string(c.graves) + " GRAVES");
    StartTheBonus();
    EXPECT_FALSE(startAlert().active());
    EXPECT_EQ(bonus().select(), c.graves);
    EXPECT_EQ(bonus().selectCount->text(), "Graves left: " + std::to_string(c.graves));
    for (int g = 0; g < c.graves; ++g) OpenGrave(g);
    CollectTheBonus();
    harness.advance(1);
    reels().setFreeGame(false);  // the next case starts from the base game
    ASSERT_TRUE(harness.advanceUntil(2, [&] { return !bonus().inFront() && !winAlert().active(); }));
  }
  EXPECT_TRUE(Ledger(KoCoinReason::Bet).empty());
  ExpectLedgerBalanced();
}

TEST_F(ZombieMachine, ABaseGameWinTakenWithoutGamblingIsPaidOnceByTheNextSpin) {
  nlohmann::json json = ZombieMachineJson();
  ForceThreeBones(json);
  Build(json);
  const int64_t bet = panel().totalBet();
  const int64_t win = 20 * 8 * (bet / 20);  // three bones on each of the 20 lines
  SpinByHand();
  EXPECT_EQ(panel().win(), win);
  EXPECT_EQ(panel().winLabel->text(), std::to_string(win));
  EXPECT_TRUE(zombie.bottomPanel->gambleButton->interactable());
  EXPECT_TRUE(Ledger(KoCoinReason::Win).empty()) << "shown and waiting, not yet credited";
  EXPECT_EQ(coins().bank(), start - bet);

  SpinByHand();
  EXPECT_EQ(Ledger(KoCoinReason::Win), std::vector<int64_t>{win}) << "the first win, taken by the second spin";
  EXPECT_EQ(Ledger(KoCoinReason::Bet), (std::vector<int64_t>{-bet, -bet}));
  ExpectLedgerBalanced();
}

TEST_F(ZombieMachine, TheGraveBonusCollectPaysTheTriggeringSpinsWaitingWinOnce) {
  Build();
  Rig({P::FreeSpins_5, P::FreeSpins_5, P::FreeSpins_5});
  panel().setWin(1200);  // the line wins of the spin whose graves start the bonus
  reels().ScatterEvent(3, KoSymbolType::SymbolBonus_1);
  StartTheBonus();
  harness.click(zombie.bottomPanel->gambleButton->node());  // no gamble while the bonus is up
  EXPECT_EQ(panel().uncollectedWin(), 1200);
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  CollectTheBonus();
  harness.click(zombie.bonus.collectButton->node());
  EXPECT_EQ(Ledger(KoCoinReason::Win), std::vector<int64_t>{1200});
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 20);
  EXPECT_TRUE(Ledger(KoCoinReason::Reward).empty()) << "no coins were won";
  ExpectLedgerBalanced();
}

TEST_F(ZombieMachine, ABonusWonDuringFreeGamesAddsItsSpinsAndKeepsTheHigherMultiplier) {
  Build();
  Rig({P::Multiplier_1, P::FreeSpins_3, P::Coins_500});
  reels().setFreeGame(true);
  zombie.freeGamePanel->setFreeSpins(4);
  zombie.freeGamePanel->ShowMultiplier(3);
  reels().ScatterEvent(3, KoSymbolType::SymbolBonus_1);
  StartTheBonus();
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  CollectTheBonus();
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 4 + 8);
  EXPECT_EQ(zombie.freeGamePanel->multiplier(), 3) << "x2 from the bonus does not lower x3";
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{500});
  ExpectLedgerBalanced();
}

// Graves that land in a running free game: its bonus plays and, once collected, the free games
// go on with the added spins instead of standing still.
TEST_F(ZombieMachine, AfterABonusWonInAFreeSpinTheFreeGamesGoOn) {
  nlohmann::json json = ZombieMachineJson();
  ForceThreeGraves(json);
  for (size_t c = 0; c < 3; ++c) json["reels"][c]["freeStrip"] = "50 2 3";
  Build(json);
  Rig({P::Coins_500, P::Coins_500, P::Coins_500});
  SpinByHand();
  StartTheBonus();
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  CollectTheBonus();
  ASSERT_TRUE(reels().freeGame());
  // Every free spin shows three graves again: each bonus adds 5 spins, and the spins go on.
  for (int bonusInFreeGames = 0; bonusInFreeGames < 2; ++bonusInFreeGames) {
    SCOPED_TRACE(bonusInFreeGames);
    ASSERT_TRUE(harness.advanceUntil(10, [&] { return startAlert().active(); })) << "no free spin started";
    StartTheBonus();
    for (int g = 0; g < 3; ++g) OpenGrave(g);
    CollectTheBonus();
    ASSERT_TRUE(reels().freeGame());
  }
  EXPECT_EQ(Ledger(KoCoinReason::Reward), (std::vector<int64_t>{1500, 1500, 1500}));
  ExpectLedgerBalanced();
}

TEST_F(ZombieMachine, TheFieldHoldsTheSpinCycleAndTakesNoTapBeforeItHasSlidIn) {
  Build();
  Rig({P::Coins_500, P::Coins_500, P::Coins_500});
  reels().ScatterEvent(3, KoSymbolType::SymbolBonus_1);
  ASSERT_TRUE(harness.advanceUntil(3, [&] { return startAlert().active(); }));
  harness.advance(1.6);
  harness.click(zombie.bonus.startButton->node());
  EXPECT_TRUE(reels().popUps->popUpWaiting());
  harness.advance(0.3);
  harness.click(zombie.bonus.graves[0]->node());  // still sliding in
  EXPECT_EQ(bonus().select(), 3);
  harness.advance(KoZLBonusGame::kMoveSeconds);
  OpenGrave(0);
  EXPECT_TRUE(zombie.bonus.graves[0]->enable());
  EXPECT_FALSE(zombie.bonus.graves[0]->interactable());
  OpenGrave(0);  // an open grave opens once
  EXPECT_EQ(bonus().select(), 2);
  EXPECT_EQ(bonus().coins(), 500);
  ASSERT_NE(zombie.bonus.graves[0]->hand(), nullptr);
  EXPECT_TRUE(zombie.bonus.graves[0]->hand()->appear());
}

TEST_F(ZombieMachine, FreeGamesResumedAfterAKillPlayAtTheirMultiplier) {
  Build();
  KoFeatureRecord record;
  record.phase = KoFeatureRecord::Phase::FreeGames;
  record.freeSpins = 6;
  record.totalBet = panel().totalBet();
  record.multiplier = 4;
  ASSERT_TRUE(reels().ResumeFeature(record));
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(zombie.freeGamePanel->multiplier(), 4);
  EXPECT_EQ(zombie.freeGamePanel->multiplierLabel->text(), "X4");
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 6);
}

TEST_F(ZombieMachine, EachPayLinesWinIsFramedInItsOwnPicture) {
  Build();
  const auto* symbol = dynamic_cast<const KoZLSymbol*>(reels().CellToSymbol({0, 0}));
  ASSERT_NE(symbol, nullptr);
  ASSERT_EQ(symbol->paylineFrameTextures.size(), reels().lines.size());
  struct Case {
    int line;  // 0: a win without a line
    std::string frame;
  };
  for (const Case& c : {Case{1, "art/zombie/frames/frame_1.svg"}, Case{7, "art/zombie/frames/frame_7.svg"},
                        Case{20, "art/zombie/frames/frame_20.svg"}, Case{0, "art/zombie/frames/frame_1.svg"}}) {
    KoSymbol::Payline payline(c.line ? &reels().lines[static_cast<size_t>(c.line - 1)] : nullptr);
    EXPECT_EQ(symbol->FrameForPayline(payline), c.frame) << c.line;
  }
}

// Deals whose first face-down card beats the dealer's, or ties it.
const KoDealtCards kCardBeatsTheDealer{{KoSuit::Heart, KoRank::Queen},
                                       {{{KoSuit::Spade, KoRank::King},
                                         {KoSuit::Club, KoRank::Two},
                                         {KoSuit::Club, KoRank::Three},
                                         {KoSuit::Club, KoRank::Four}}}};
const KoDealtCards kCardTiesTheDealer{{KoSuit::Heart, KoRank::Queen},
                                      {{{KoSuit::Spade, KoRank::Queen},
                                        {KoSuit::Club, KoRank::Two},
                                        {KoSuit::Club, KoRank::Three},
                                        {KoSuit::Club, KoRank::Four}}}};

// The zombie machine killed and started again on the data folder a kill left.
class ZombieKill : public ZombieMachine {
 protected:
  ZombieKill() : ZombieMachine({.framesPerSecond = 20}) {}

  void Restart(MemoryStorage::Files files, const nlohmann::json& machineJson) {
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    KillTheGame(harness, settings, storage, std::move(files));
    changes.clear();
    Build(machineJson);
  }
  bool FeatureFileKept() { return storage.Exists(KoFeatureFile(storage, "Dirediruvo").FilePath()); }
  KoZLGamble& gamble() { return *zombie.gamble.gamble; }
  // What the player owns as the game shows it: the balance, the win waiting on the panel and
  // the stake in the gamble (or collected on its pop-up).
  int64_t Owned() { return coins().bank() + panel().uncollectedWin() + gamble().unpaidStake(); }
  // The window closed as the player closes it: the screen goes and what it writes is kept.
  void CloseTheWindow() {
    platform::Node& scene = harness.scene();
    for (size_t i = scene.childCount(); i-- > 0;) scene.GetChild(i).Destroy();
    harness.advanceFrames(1);
  }
  // The waiting win gambled on one deal: the first face-down card picked and, when it won and
  // `collect`, the stake collected.
  void Gamble(const KoDealtCards& deal, bool collect) {
    gamble().dealer = [deal] { return deal; };
    harness.click(panel().gambleButton->node());
    ASSERT_TRUE(harness.advanceUntil(4, [&] { return gamble().content() && gamble().content()->enable(); }));
    harness.click(gamble().content()->card(1)->node());
    harness.advanceFrames(2);
    if (collect && gamble().interactable()) {
      harness.click(zombie.gamble.collectButton->node());
      ASSERT_TRUE(harness.advanceUntil(3, [&] { return zombie.gamble.alert->active(); }));
      harness.advance(2.5);
      harness.click(zombie.gamble.alert->collectButton->node());
    }
    harness.advance(4);
  }
  // Plays whatever the machine opened into to its end: START, the graves in field order, each
  // collect, the free games.
  void PlayOut() {
    KoAlertRewardAnim& reward = *zombie.screen.rewardAlert;
    for (int step = 0; step < 400; ++step) {
      if (!startAlert().active() && !bonus().inFront() && !winAlert().active() && !reels().freeGame() &&
          !reward.active() && !FeatureFileKept())
        return;
      if (startAlert().active()) harness.click(zombie.bonus.startButton->node());
      if (bonus().inFront() && bonus().select() > 0)
        for (KoZLBGGrave* grave : zombie.bonus.graves)
          if (!grave->enable()) {
            harness.click(grave->node());
            break;
          }
      if (winAlert().active()) harness.click(zombie.bonus.collectButton->node());
      if (reward.active()) harness.click(reward.collectButton->node());
      harness.advance(0.5);
    }
    FAIL() << "the machine did not come to rest";
  }
};

// Every write to the data folder after a base-game win is shown is a place a kill can fall
// after. The game started again from each one ends with what the player owned at that instant
// (the balance, the waiting win, the stake as it stood), each coin once; a grave bonus under
// way is played on to the end the whole run reached.
TEST_F(ZombieKill, AKillAfterAnyWriteNeitherLosesNorDoublesTheWaitingWinTheStakeOrTheBonus) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> machine;
    std::function<void()> run;
    bool playedOn;  // a kill ends where the whole run ended
  };
  const auto graves = [](nlohmann::json& json) {
    ForceThreeGraves(json);
    NothingPaysInFreeGames(json);
  };
  const std::vector<Case> cases = {
      {"a waiting win, the window closed", ForceThreeBones, [&] { CloseTheWindow(); }, false},
      {"a waiting win, taken by the next spin", ForceThreeBones, [&] { SpinByHand(); }, false},
      {"a waiting win gambled, won and collected", ForceThreeBones, [&] { Gamble(kCardBeatsTheDealer, true); }, false},
      {"a waiting win gambled, won, the window closed", ForceThreeBones,
       [&] {
         Gamble(kCardBeatsTheDealer, false);
         CloseTheWindow();
       },
       false},
      {"a waiting win gambled and lost", ForceThreeBones, [&] { Gamble(kCardTiesTheDealer, true); }, false},
      {"the grave bonus with the waiting win of its spin", graves, [&] { PlayOut(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json json = ZombieMachineJson();
    c.machine(json);
    Restart({}, json);
    SpinByHand();
    ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().popUps->popUpWaiting() || startAlert().active(); }));
    ASSERT_GT(panel().uncollectedWin(), 0);
    std::vector<MemoryStorage::Files> kills{storage.files()};
    std::vector<int64_t> owned{Owned()};
    storage.journal = &kills;
    storage.journaled = [&] { owned.push_back(Owned()); };
    Rig({P::Coins_1000, P::Coins_500, P::Multiplier_2});
    c.run();
    storage.journal = nullptr;
    storage.journaled = {};
    const int64_t end = settings->coins();
    ASSERT_GT(kills.size(), 1u);

    for (size_t k = 0; k < kills.size(); ++k) {
      SCOPED_TRACE("killed after write " + std::to_string(k) + " of " + std::to_string(kills.size() - 1));
      Restart(kills[k], json);
      Rig({P::Coins_1000, P::Coins_500, P::Multiplier_2});
      PlayOut();
      EXPECT_EQ(settings->coins(), c.playedOn ? end : owned[k]);
      EXPECT_EQ(panel().uncollectedWin(), 0) << "a win the last run held is paid when the machine opens";
      EXPECT_FALSE(FeatureFileKept());
    }
  }
}

// A grave bonus won by a free spin is kept beside the free games: the game started again after
// any write from its start pop-up to the end of the free games ends where the whole run ended,
// the bonus's coins paid once and its spins and multiplier added to the free games once (every
// free spin pays the same, so the free games' reward counts the spins played at their multiplier).
TEST_F(ZombieKill, AKillDuringABonusWonInFreeGamesNeitherLosesNorDoublesItsCoinsOrItsSpins) {
  nlohmann::json json = ZombieMachineJson();
  for (auto& reel : json["reels"]) reel["freeStrip"] = "2 2 2";
  const auto rig = [&] { Rig({P::Coins_1000, P::FreeSpins_3, P::Multiplier_2}); };
  Restart({}, json);
  reels().setFreeGame(true);
  zombie.freeGamePanel->setFreeSpins(2);
  reels().ScatterEvent(3, KoSymbolType::SymbolBonus_1);
  std::vector<MemoryStorage::Files> kills{storage.files()};
  storage.journal = &kills;
  rig();
  StartTheBonus();
  for (int g = 0; g < 3; ++g) OpenGrave(g);
  CollectTheBonus();
  ASSERT_EQ(zombie.freeGamePanel->freeSpins(), 2 + 5 + 3);
  ASSERT_EQ(zombie.freeGamePanel->multiplier(), 3);
  PlayOut();
  storage.journal = nullptr;
  const int64_t end = settings->coins();
  const std::vector<int64_t> rewards = Ledger(KoCoinReason::Reward);
  ASSERT_EQ(rewards.size(), 2u) << "the bonus's coins, then the free games' reward";
  EXPECT_EQ(rewards[0], 1000);
  EXPECT_GT(rewards[1], 0);
  EXPECT_EQ(rewards[1] % (10 * 3), 0) << "ten free spins, each paying the same at x3";
  ASSERT_GT(kills.size(), 4u);

  for (size_t k = 0; k < kills.size(); ++k) {
    SCOPED_TRACE("killed after write " + std::to_string(k) + " of " + std::to_string(kills.size() - 1));
    Restart(kills[k], json);
    rig();
    PlayOut();
    EXPECT_EQ(settings->coins(), end);
    EXPECT_FALSE(FeatureFileKept());
  }
}

// The graves opened before the kill keep their prizes: the field opens with them open and takes
// only the taps the bonus still allows, whatever the graves would hold now.
TEST_F(ZombieKill, ARestartMidBonusOpensTheFieldWithItsOpenGravesAndTheirPrizes) {
  Restart({}, ZombieMachineJson());
  Rig({P::Coins_2000, P::FreeSpins_8, P::Multiplier_1, P::Coins_500});
  reels().ScatterEvent(4, KoSymbolType::SymbolBonus_1);
  StartTheBonus();
  OpenGrave(0);
  OpenGrave(1);
  ASSERT_TRUE(FeatureFileKept());

  Restart(storage.files(), ZombieMachineJson());
  Rig({P::Coins_500, P::Coins_500, P::Coins_500, P::Coins_500, P::Coins_500});
  harness.advance(KoZLBonusGame::kMoveSeconds + 0.1);
  ASSERT_TRUE(bonus().inFront());
  EXPECT_FALSE(startAlert().active());
  EXPECT_EQ(bonus().select(), 2);
  EXPECT_EQ(bonus().selectCount->text(), "Graves left: 2");
  EXPECT_EQ(bonus().coins(), 2000);
  EXPECT_EQ(bonus().freeSpins(), 5 + 8);
  for (int g = 0; g < 2; ++g) {
    const KoZLBGGrave& grave = *zombie.bonus.graves[static_cast<size_t>(g)];
    EXPECT_TRUE(grave.enable()) << g;
    EXPECT_FALSE(grave.interactable()) << g;
    ASSERT_NE(grave.hand(), nullptr) << g;
    EXPECT_EQ(grave.hand()->reward(), g == 0 ? P::Coins_2000 : P::FreeSpins_8);
  }
  OpenGrave(0);  // open already: no prize again
  EXPECT_EQ(bonus().select(), 2);
  OpenGrave(2);
  OpenGrave(3);
  CollectTheBonus();
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{3000});
  ASSERT_TRUE(reels().freeGame());
  EXPECT_EQ(zombie.freeGamePanel->freeSpins(), 5 + 8);
  EXPECT_EQ(zombie.freeGamePanel->multiplier(), 1);
}

// A grave record that cannot be a game of this field is set aside with a logged reason, and the
// machine opens without a bonus.
TEST_F(ZombieKill, AGraveRecordThatDoesNotFitTheFieldIsSetAside) {
  const auto record = [](int graves, std::vector<KoFeatureRecord::Grave::Opened> opened, bool coinsPaid = false) {
    KoFeatureRecord r;
    r.phase = KoFeatureRecord::Phase::Grave;
    r.grave = KoFeatureRecord::Grave{graves, std::move(opened), coinsPaid};
    return KoFeatureFile::Write(r, "Dirediruvo");
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"seven graves to open", record(7, {})},
      {"a grave off the field", record(3, {{8, "Coins_500"}})},
      {"a grave opened twice", record(3, {{1, "Coins_500"}, {1, "FreeSpins_3"}})},
      {"a prize no hand holds", record(3, {{1, "Coins_3000"}})},
      {"more graves open than allowed",
       record(3, {{0, "Coins_500"}, {1, "Coins_500"}, {2, "Coins_500"}, {3, "Coins_500"}})},
      {"the coins paid with graves still to open", record(3, {{0, "Coins_500"}}, true)},
  };
  Restart({}, ZombieMachineJson());
  const std::filesystem::path file = KoFeatureFile(storage, "Dirediruvo").FilePath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    Restart(MemoryStorage::Files{{file, std::vector<uint8_t>(c.text.begin(), c.text.end())}}, ZombieMachineJson());
    harness.advance(1);
    EXPECT_FALSE(startAlert().active());
    EXPECT_FALSE(bonus().inFront());
    EXPECT_FALSE(winAlert().active());
    EXPECT_FALSE(reels().freeGame());
    EXPECT_TRUE(reels().enable());
    EXPECT_FALSE(FeatureFileKept());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("feature-Dirediruvo.json.corrupt-"), std::string::npos) << log.errors[0];
  }
}

}  // namespace
}  // namespace reelhall::testing
