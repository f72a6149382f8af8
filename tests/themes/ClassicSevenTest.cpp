#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "machine/KoFindMatchManager.h"
#include "machine/KoReel.h"
#include "machine/MachineTestSupport.h"
#include "maths/MachineLoader.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "panels/gamble/KoZLGamble.h"
#include "panels/gamble/KoZLGambleContent.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/Harness.h"
#include "scenes/KoCSMachineScreen.h"
#include "simulation/ClassicSevenRound.h"
#include "simulation/RoundReels.h"
#include "state/KoGameSettings.h"
#include "themes/classic_seven/KoCSBlock.h"
#include "themes/classic_seven/KoCSFreeGameInterface.h"
#include "themes/classic_seven/KoCSFreeGamePanel.h"
#include "themes/classic_seven/KoCSReels.h"
#include "themes/classic_seven/KoCSWinAlert.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "tests/themes/FreeSpinPlay.h"

namespace reelhall::testing {
namespace {

nlohmann::json ClassicSevenJson() {
  std::ifstream in(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/RazidEdovu.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Base strips that show one scatter on each of the first `scatterReels` reels and none on the
// others; free strips of cherries only, so every free spin pays.
nlohmann::json WithScatters(int scatterReels) {
  nlohmann::json machine = ClassicSevenJson();
  for (size_t c = 0; c < machine["reels"].size(); ++c) {
    machine["reels"][c]["strip"] = static_cast<int>(c) < scatterReels ? "30 2 3" : "4 5 6";
    machine["reels"][c]["freeStrip"] = "1 1 1";
  }
  return machine;
}

// Base strips on which every spin pays: cherries on every reel.
nlohmann::json EverySpinPays() {
  nlohmann::json machine = ClassicSevenJson();
  for (auto& reel : machine["reels"]) reel["strip"] = "1 1 1";
  return machine;
}

// A classic-seven machine screen on the headless backend with a fresh profile; every balance
// change is kept from the ledger.
class ClassicSeven : public ::testing::Test {
 protected:
  void Build(const nlohmann::json& machineJson) {
    platform::Random::Global().Seed(5);
    settings = std::make_unique<KoGameSettings>(storage);
    ASSERT_TRUE(settings->Awake());
    auto loaded = MachineLoader::FromText(machineJson.dump(), "RazidEdovu");
    ASSERT_TRUE(loaded.machine) << (loaded.errors.empty() ? "" : loaded.errors.front());
    machine = std::move(*loaded.machine);
    KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { changes.push_back(c); }, this);
    cs = BuildClassicSevenMachineScreen(harness.scene(), machine);
    cs.screen.topPanel->store = &store;
    harness.advanceFrames(2);
    start = coins().bank();
  }
  void TearDown() override { KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this); }
  // The machine closed as a kill closes it and opened again on the same save and feature file;
  // the ledger goes on.
  void Reopen(const nlohmann::json& machineJson) {
    const int64_t firstStart = start;
    platform::Node& scene = harness.scene();
    for (size_t i = scene.childCount(); i-- > 0;) scene.GetChild(i).Destroy();
    harness.advanceFrames(1);
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    settings.reset();
    Build(machineJson);
    start = firstStart;
  }
  // The game killed and started again on `files`: the data folder a kill left.
  void Restart(MemoryStorage::Files files, const nlohmann::json& machineJson) {
    KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
    KillTheGame(harness, settings, storage, std::move(files));
    Build(machineJson);
  }
  // A paying base spin, until nothing waits in front of the reels; returns its win.
  int64_t SpinAWin() {
    reels().Spin();
    EXPECT_TRUE(harness.advanceUntil(20, [&] { return cs.screen.bottomPanel->win() > 0; }));
    EXPECT_TRUE(harness.advanceUntil(20, [&] { return !cs.screen.frontLayers->popUpWaiting(); }));
    return cs.screen.bottomPanel->win();
  }
  // The gamble opened on the shown win, until its first deal takes a pick.
  void OpenTheGamble() {
    harness.click(cs.bottomPanel->gamble->node());
    EXPECT_TRUE(harness.advanceUntil(4, [&] { return gamble().content() && gamble().content()->enable(); }));
  }
  // A paying base spin, and the gamble opened on its win once nothing waits in front.
  int64_t GambleASpinWin() {
    const int64_t win = SpinAWin();
    OpenTheGamble();
    return win;
  }
  KoZLGamble& gamble() { return *cs.gamble.gamble; }

  KoCSReels& reels() { return *cs.reels; }
  KoCSWinAlert& winAlert() { return *cs.winAlert; }
  KoCSFreeGamePanel& freeGamePanel() { return *cs.freeGamePanel; }
  KoBankCoinPanel& coins() { return *cs.screen.topPanel->coinPanel; }
  // Waits for the alert's buttons and presses COLLECT twice (only the first counts).
  void Collect(KoAlertRewardAnim& alert) {
    ASSERT_TRUE(harness.advanceUntil(30, [&] { return alert.active(); }));
    harness.advance(2.5);
    harness.click(alert.collectButton->node());
    harness.click(alert.collectButton->node());
  }
  // Plays the running free game to its end; returns each spin's evaluated win before the multiplier.
  std::vector<int64_t> PlayFreeGames() {
    std::vector<int64_t> evaluated;
    int64_t shown = freeGamePanel().win();
    while (reels().freeGame() && harness.advanceUntil(30, [&] { return !reels().enable() && reels().freeGame(); })) {
      if (!harness.advanceUntil(30, [&] { return reels().enable() || !reels().freeGame(); })) break;
      const int64_t spinWin = KoFindMatchManager::WinAmountForPaylines(reels().paylines(), reels().lineBet);
      evaluated.push_back(spinWin);
      EXPECT_EQ(freeGamePanel().win() - shown, spinWin * freeGamePanel().multiplier());
      shown = freeGamePanel().win();
    }
    return evaluated;
  }
  int64_t LedgerOf(std::string_view reason) const {
    int64_t sum = 0;
    for (const auto& c : changes)
      if (c.reason == reason) sum += c.amount;
    return sum;
  }
  void ExpectLedgerBalanced() {
    const int64_t sum = std::accumulate(changes.begin(), changes.end(), int64_t{0},
                                        [](int64_t s, const KoCoinChange& c) { return s + c.amount; });
    EXPECT_EQ(sum, coins().bank() - start);
  }

  platform::ScopedLogSink quiet{[](platform::LogLevel, std::string_view) {}};
  MemoryStorage storage;
  StoreSpy store;
  std::unique_ptr<KoGameSettings> settings;
  KoMachineDefinition machine;
  platform::Harness harness;
  KoCSMachineScreen cs;
  std::vector<KoCoinChange> changes;
  int64_t start = 0;
};

TEST(KoCSReels, ScatterCountsGiveTenFifteenOrTwentySpinsAtOneTwoOrThreeTimes) {
  struct Case {
    int count;
    KoCSBonusGameSettings settings;
  };
  for (const Case& c : std::vector<Case>{{2, KoCSBonusGameSettings::Zero},
                                         {3, {10, 0, 1}},
                                         {4, {15, 0, 2}},
                                         {5, {20, 0, 3}},
                                         {6, {20, 0, 3}},
                                         {9, {20, 0, 3}}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(KoCSReels::SettingsForScatter(c.count), c.settings);
  }
}

TEST_F(ClassicSeven, FourScattersGiveFifteenSpinsAtTwoTimesAndFreeGameWinsAreDoubled) {
  Build(WithScatters(4));
  const int64_t bet = cs.screen.bottomPanel->totalBet();
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return winAlert().active(); }));
  EXPECT_EQ(winAlert().settings(), KoCSBonusGameSettings(15, 0, 2));
  EXPECT_EQ(winAlert().boardScript->multiplier(), 2);
  EXPECT_EQ(winAlert().boardScript->freeSpins(), 15);
  const int64_t spinWin = cs.screen.bottomPanel->win();
  ASSERT_GT(spinWin, 0) << "four scatters pay";
  Collect(winAlert());
  ASSERT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().freeSpins(), 15);
  EXPECT_EQ(freeGamePanel().multiplier(), 2);
  EXPECT_EQ(freeGamePanel().totalBet(), bet);
  EXPECT_FALSE(cs.bottomPanel->showGamble()) << "no gamble on the win that started the free games";

  const std::vector<int64_t> evaluated = PlayFreeGames();
  EXPECT_EQ(evaluated.size(), 15u);
  const int64_t total = std::accumulate(evaluated.begin(), evaluated.end(), int64_t{0});
  ASSERT_GT(total, 0);
  KoAlertRewardAnim& reward = *cs.screen.rewardAlert;
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return reward.active(); }));
  EXPECT_EQ(reward.reward(), 2 * total);
  Collect(reward);
  harness.advance(2);

  EXPECT_EQ(LedgerOf(KoCoinReason::Bet), -bet);
  EXPECT_EQ(LedgerOf(KoCoinReason::Win), spinWin) << "the collect of the scatter pop-up pays no win again";
  EXPECT_EQ(LedgerOf(KoCoinReason::Reward), 2 * total);
  EXPECT_EQ(coins().bank(), start - bet + spinWin + 2 * total);
  ExpectLedgerBalanced();
}

// The whole-round simulation's round against the classic-seven controller's own: the stops the
// screen drew, replayed through the machine's round model, pay the same spin win, the same free
// games at the same multiplier and the same number of free spins.
TEST_F(ClassicSeven, TheSimulatedRoundMatchesTheControllersSpinForSpin) {
  nlohmann::json json = ClassicSevenJson();
  // Four scatters for x2; the fifth reel and every free strip the machine's own.
  for (size_t c = 0; c < 4; ++c) json["reels"][c]["strip"] = "30 2 3";
  Build(json);
  const int64_t bet = cs.screen.bottomPanel->totalBet();
  reels().Spin();
  std::vector<std::vector<int>> stops(1);
  for (KoReel* reel : reels().reels) stops[0].push_back(reel->strips().curSymbolNode());
  Collect(winAlert());
  ASSERT_TRUE(reels().freeGame());
  PlayFreeSpins(harness, reels(), [&](const std::vector<int>& spun) { stops.push_back(spun); });
  if (HasFatalFailure()) return;
  Collect(*cs.screen.rewardAlert);
  harness.advance(2);

  const RoundStrips strips(machine);
  RoundReels simulated(strips, bet);
  simulated.Replay(stops);
  ClassicSevenRound model(machine);
  platform::Random random(1);
  RoundRecord round;
  model.Play(simulated, random, RedrawThreshold(-1), round);
  EXPECT_EQ(round.baseCoins, LedgerOf(KoCoinReason::Win));
  EXPECT_EQ(round.featureStarts[ClassicSevenRound::kFreeGames], 1);
  EXPECT_EQ(round.featureLength[ClassicSevenRound::kFreeGames], static_cast<int64_t>(stops.size()) - 1);
  EXPECT_EQ(round.featureCoins[ClassicSevenRound::kFreeGames], LedgerOf(KoCoinReason::Reward));
  EXPECT_GT(LedgerOf(KoCoinReason::Reward), 0) << "no free spin won: the multiplier went unchecked";
}

TEST_F(ClassicSeven, FreeGamesAnnouncedWhenTheMachineIsKilledArePlayedWhenItOpensAgain) {
  Build(WithScatters(5));
  const int64_t bet = cs.screen.bottomPanel->totalBet();
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return winAlert().active(); }));
  const int64_t spinWin = cs.screen.bottomPanel->win();

  Reopen(WithScatters(5));
  ASSERT_TRUE(reels().freeGame());
  EXPECT_FALSE(winAlert().active());
  EXPECT_EQ(freeGamePanel().freeSpins(), 20);
  EXPECT_EQ(freeGamePanel().multiplier(), 3);
  EXPECT_EQ(freeGamePanel().totalBet(), bet);
  const std::vector<int64_t> evaluated = PlayFreeGames();
  EXPECT_EQ(evaluated.size(), 20u);
  const int64_t total = std::accumulate(evaluated.begin(), evaluated.end(), int64_t{0});
  KoAlertRewardAnim& reward = *cs.screen.rewardAlert;
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return reward.active(); }));
  Collect(reward);
  harness.advance(2);

  EXPECT_EQ(LedgerOf(KoCoinReason::Reward), 3 * total);
  EXPECT_EQ(coins().bank(), start - bet + spinWin + 3 * total);
  ExpectLedgerBalanced();
}

TEST_F(ClassicSeven, AScatterDuringFreeGamesShowsThePopUpButAddsNoSpinsAndKeepsTheMultiplier) {
  Build(WithScatters(4));
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return winAlert().active(); }));
  Collect(winAlert());
  ASSERT_TRUE(reels().freeGame());
  harness.advance(1);
  const int spinsLeft = freeGamePanel().freeSpins();

  reels().ScatterEvent(5, KoSymbolType::SymbolScatter_1);
  EXPECT_EQ(reels().settings(), KoCSBonusGameSettings(20, 0, 3));
  Collect(winAlert());

  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().multiplier(), 2);
  EXPECT_LE(freeGamePanel().freeSpins(), spinsLeft);
  ExpectLedgerBalanced();
}

TEST_F(ClassicSeven, APayingBaseSpinOffersTheGambleWhichPlaysTheWinDoubleOrNothing) {
  Build(EverySpinPays());
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return cs.screen.bottomPanel->win() > 0; }));
  harness.advance(1);
  const int64_t spinWin = cs.screen.bottomPanel->win();
  ASSERT_TRUE(cs.bottomPanel->showGamble());
  // The big-win celebration may still be up; the gamble opens once nothing waits in front.
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return !cs.screen.frontLayers->popUpWaiting(); }));
  harness.click(cs.bottomPanel->gamble->node());
  ASSERT_TRUE(harness.advanceUntil(2, [&] { return cs.gamble.gamble->inFront(); }));
  EXPECT_EQ(cs.gamble.gamble->bet(), spinWin);
  EXPECT_EQ(LedgerOf(KoCoinReason::GambleStake), -spinWin);
  EXPECT_FALSE(cs.bottomPanel->showGamble());
  // The gamble's dimmer takes the press meant for the spin button behind it.
  const int64_t bets = LedgerOf(KoCoinReason::Bet);
  harness.click(cs.screen.bottomPanel->spinButton->node());
  harness.advance(1);
  EXPECT_TRUE(reels().enable()) << "no spin while the gamble is up";
  EXPECT_EQ(LedgerOf(KoCoinReason::Bet), bets);
  ExpectLedgerBalanced();
}

// Deals whose first face-down card beats the dealer's, or ties it.
const KoDealtCards kKingOverQueen{{KoSuit::Heart, KoRank::Queen},
                                  {{{KoSuit::Spade, KoRank::King},
                                    {KoSuit::Club, KoRank::Two},
                                    {KoSuit::Club, KoRank::Three},
                                    {KoSuit::Club, KoRank::Four}}}};
const KoDealtCards kQueenTiesQueen{{KoSuit::Heart, KoRank::Queen},
                                   {{{KoSuit::Spade, KoRank::Queen},
                                     {KoSuit::Club, KoRank::Two},
                                     {KoSuit::Club, KoRank::Three},
                                     {KoSuit::Club, KoRank::Four}}}};

TEST_F(ClassicSeven, AStakeInPlayWhenTheMachineIsKilledWaitsOnTheRewardPopUpAndIsPaidOnce) {
  Build(EverySpinPays());
  const int64_t bet = cs.screen.bottomPanel->totalBet();
  const int64_t win = GambleASpinWin();
  ASSERT_GT(win, 0);
  std::optional<KoFeatureRecord> kept = reels().FeatureRecord();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->phase, KoFeatureRecord::Phase::Collect);
  EXPECT_EQ(kept->win, win);

  Reopen(EverySpinPays());
  KoAlertRewardAnim& reward = *cs.screen.rewardAlert;
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return reward.active(); }));
  EXPECT_EQ(reward.reward(), win);
  Collect(reward);
  harness.advance(2);

  EXPECT_FALSE(reels().FeatureRecord());
  EXPECT_EQ(LedgerOf(KoCoinReason::GambleStake), -win);
  EXPECT_EQ(LedgerOf(KoCoinReason::Reward), win);
  EXPECT_EQ(coins().bank(), start - bet + win);
  ExpectLedgerBalanced();
}

TEST_F(ClassicSeven, TheFeatureFileFollowsTheStakeUntilItIsLostOrPaid) {
  Build(EverySpinPays());
  std::vector<KoDealtCards> deals = {kKingOverQueen, kQueenTiesQueen, kKingOverQueen};
  size_t dealt = 0;
  gamble().dealer = [&] { return deals.at(dealt++); };

  // Won, then collected: the doubled stake is kept until its pop-up has paid it.
  const int64_t win = GambleASpinWin();
  harness.click(gamble().content()->card(1)->node());
  harness.advanceFrames(2);
  ASSERT_TRUE(reels().FeatureRecord());
  EXPECT_EQ(reels().FeatureRecord()->win, 2 * win);
  harness.click(cs.gamble.collectButton->node());
  harness.advanceFrames(2);
  ASSERT_TRUE(reels().FeatureRecord());
  EXPECT_EQ(reels().FeatureRecord()->win, 2 * win);
  Collect(*cs.gamble.alert);
  EXPECT_FALSE(reels().FeatureRecord());
  EXPECT_EQ(LedgerOf(KoCoinReason::Gamble), 2 * win);
  harness.advance(2);

  // Lost: nothing is kept from the moment the tie is turned.
  GambleASpinWin();
  harness.click(gamble().content()->card(1)->node());
  harness.advanceFrames(2);
  EXPECT_FALSE(reels().FeatureRecord());
  harness.advance(4);
  EXPECT_EQ(LedgerOf(KoCoinReason::Gamble), 2 * win);
  ExpectLedgerBalanced();
}

// Every write from the take of the stake to the payment of what it became is a place a kill can
// fall after: the game started again from each one leaves the player the stake as it stood then,
// taken out of the balance once and paid once.
TEST_F(ClassicSeven, AKillAfterAnyWriteOfTheGambleLeavesTheStakeAsItStood) {
  struct Case {
    const char* what;
    KoDealtCards deal;
    int64_t stakes;  // what one stake became: 2 won, 0 lost
  };
  for (const Case& c : {Case{"won and collected", kKingOverQueen, 2}, Case{"lost", kQueenTiesQueen, 0}}) {
    SCOPED_TRACE(c.what);
    Restart({}, EverySpinPays());
    gamble().dealer = [&c] { return c.deal; };
    const int64_t stake = SpinAWin();
    const int64_t before = settings->coins();  // the stake still in it
    std::vector<MemoryStorage::Files> kills{storage.files()};
    storage.journal = &kills;
    OpenTheGamble();
    const size_t turned = kills.size();  // the writes from here on follow the turned card
    harness.click(gamble().content()->card(1)->node());
    harness.advanceFrames(2);
    if (c.stakes > 0) {
      harness.click(cs.gamble.collectButton->node());
      Collect(*cs.gamble.alert);
    }
    harness.advance(4);
    storage.journal = nullptr;
    const int64_t after = before + (c.stakes - 1) * stake;
    ASSERT_EQ(settings->coins(), after);
    ASSERT_GT(kills.size(), turned);

    for (size_t k = 0; k < kills.size(); ++k) {
      SCOPED_TRACE("killed after write " + std::to_string(k) + " of " + std::to_string(kills.size() - 1));
      Restart(kills[k], EverySpinPays());
      KoAlertRewardAnim& reward = *cs.screen.rewardAlert;
      if (harness.advanceUntil(3, [&] { return reward.active(); })) Collect(reward);
      harness.advance(2);
      EXPECT_EQ(settings->coins(), k < turned ? before : after);
      EXPECT_FALSE(reels().FeatureRecord());
    }
  }
}

TEST_F(ClassicSeven, NoGambleIsOfferedInAutoSpinOrInFreeGames) {
  Build(EverySpinPays());
  reels().SetAutoSpin(true);
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return cs.screen.bottomPanel->win() > 0; }));
  EXPECT_FALSE(cs.bottomPanel->showGamble());
  reels().SetAutoSpin(false);
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return reels().enable() && !cs.screen.frontLayers->popUpWaiting(); }));

  reels().setFreeGame(true);
  cs.screen.bottomPanel->setWin(500);
  EXPECT_FALSE(cs.bottomPanel->showGamble());
  ExpectLedgerBalanced();
}

TEST_F(ClassicSeven, TheBackgroundShowsItsFreeGamePictureWhileFreeGamesRun) {
  Build(WithScatters(0));
  auto node = std::make_unique<platform::Node>("Background");
  platform::Image& image = node->AddComponent<platform::Image>("art/classic_seven/background.svg");
  auto& look = node->AddComponent<KoCSFreeGameInterface>();
  look.freeGameSprite = "art/classic_seven/background_free_game.svg";
  look.reels = &reels();
  harness.scene().AddChild(std::move(node));
  harness.advanceFrames(1);

  reels().setFreeGame(true);
  EXPECT_EQ(image.sprite(), "art/classic_seven/background_free_game.svg");
  reels().setFreeGame(false);
  EXPECT_EQ(image.sprite(), "art/classic_seven/background.svg");
}

TEST(KoCSBlock, TheShineSweepsPastTheBlocksBottomAndBackEndlessly) {
  platform::Harness harness;
  auto node = std::make_unique<platform::Node>("Block");
  node->setSizeDelta({100, 480});
  platform::Node& blick = node->AddChild("Blick");
  blick.setAnchoredPosition({0, 340});
  KoCSBlock& block = node->AddComponent<KoCSBlock>();
  block.blick = &blick;
  harness.scene().AddChild(std::move(node));
  harness.advanceFrames(1);
  EXPECT_TRUE(block.animate());

  harness.advance(KoCSBlock::kSweepSeconds);
  EXPECT_NEAR(blick.anchoredPosition().y, -340, 2);
  harness.advance(KoCSBlock::kSweepSeconds);
  EXPECT_NEAR(blick.anchoredPosition().y, 340, 2);
  harness.advance(KoCSBlock::kSweepSeconds);
  EXPECT_NEAR(blick.anchoredPosition().y, -340, 2);
}

}  // namespace
}  // namespace reelhall::testing
