/*
 * Plays the farm bonus end to end on a headless machine: a scatter opens the start pop-up, mill
 * turns collect prizes, the win pop-up pays them and free games follow. Tests either call the
 * reels' scatter methods directly or force strips and let a real spin get there, then read panels,
 * pop-ups and the coin ledger. Build must run before a fixture accessor is used, because it
 * creates the screen they point into. Time passes only through the harness, so each wait is an
 * explicit advance.
 */
#include <numeric>
#include <string>
#include <vector>

#include "machine/EngineTestSupport.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoLevelUpAlert.h"
#include "tests/themes/FarmFixture.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "themes/qbk/KoQBKReels.h"

namespace reelhall::testing {
namespace {

constexpr auto Bonus = KoSymbolType::SymbolBonus_1;
constexpr auto FreeSpin = KoSymbolType::SymbolFreeSpin_S_1;

// Both farm-rule machines must answer every scatter alike.
template <class Reels>
class FarmRules : public FarmMachineFixture<Reels> {};
using FarmMachines = ::testing::Types<KoLFReels, KoQBKReels>;
// Each test below runs once per reels type, on the same farm content. The suite must be registered
// before its first TYPED_TEST, and the bodies need this-> because the fixture base depends on the
// template parameter.
TYPED_TEST_SUITE(FarmRules, FarmMachines);

TYPED_TEST(FarmRules, ABaseGameScatterGivesMillSpinsAndFreeSpinsByItsCount) {
  struct Case {
    int count;
    KoSymbolType type;
    KoLFBonusGameSettings settings;
  };
  // Settings read as mill spins, a middle value that stays 0 here, then free spins: four symbols
  // give 4 turns and 20 free spins. Two bonus symbols give nothing, and a count of six is capped
  // at the award for five.
  const std::vector<Case> cases = {
      {2, Bonus, KoLFBonusGameSettings::Zero}, {3, Bonus, {3, 0, 10}}, {4, Bonus, {4, 0, 20}},
      {5, Bonus, {5, 0, 30}},                  {6, Bonus, {5, 0, 30}}, {3, FreeSpin, {3, 0, 10}},
      {5, FreeSpin, {5, 0, 30}},
  };
  this->Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + ToString(c.type));
    EXPECT_EQ(this->reels().SettingsForScatter(c.count, c.type), c.settings);
  }
}

TYPED_TEST(FarmRules, ABonusScatterOpensTheStartAlertWithItsSettings) {
  this->Build();
  this->reels().ScatterEvent(4, Bonus);
  EXPECT_TRUE(this->startAlert().active());
  EXPECT_EQ(this->startAlert().settings, KoLFBonusGameSettings(4, 0, 20));
  EXPECT_FALSE(this->bonus().active());
}

TYPED_TEST(FarmRules, AFreeSpinReTriggerDuringFreeGamesAddsSpinsWithMoreSpins) {
  struct Case {
    int count;
    int added;
  };
  this->Build();
  // Unlike in the base game, two symbols already pay here: 4 free spins plus 3 makes 7. One symbol
  // adds nothing and must show no message.
  for (const Case& c : std::vector<Case>{{1, 0}, {2, 3}, {3, 10}, {4, 20}, {5, 30}, {6, 30}}) {
    SCOPED_TRACE(c.count);
    // Leaving free games and letting three seconds pass separates the cases; the count is then set
    // back to 4 so that additions do not pile up.
    this->reels().setFreeGame(false);
    this->harness.advance(3);
    this->reels().setFreeGame(true);
    this->freeGamePanel().setFreeSpins(4);
    KoAlertRewardAnim& message = *this->farm.screen.rewardAlert;
    // The call has side effects during free games: it adds the spins and shows the message itself,
    // and returns Zero because no mill bonus is due.
    EXPECT_EQ(this->reels().SettingsForScatter(c.count, FreeSpin), KoLFBonusGameSettings::Zero);
    EXPECT_EQ(this->freeGamePanel().freeSpins(), 4 + c.added);
    EXPECT_EQ(message.active(), c.added > 0);
    if (c.added > 0) {
      EXPECT_EQ(message.rewardLabel->text(), "MORE SPINS!");
      this->harness.advance(KoLFReels::kMoreSpinsSeconds + KoAlert::kFadeOutSeconds);
      EXPECT_FALSE(message.active());
    }
  }
}

// The settings reach the start alert although no pop-up opens, so a stored value alone does not
// mean that a bonus is running.
TYPED_TEST(FarmRules, ABonusScatterDuringFreeGamesOnlyStoresItsSettings) {
  this->Build();
  this->reels().setFreeGame(true);
  this->freeGamePanel().setFreeSpins(5);
  this->reels().ScatterEvent(3, Bonus);
  EXPECT_EQ(this->startAlert().settings, KoLFBonusGameSettings(3, 0, 10));
  EXPECT_FALSE(this->startAlert().active());
  EXPECT_FALSE(this->winAlert().active());
  EXPECT_EQ(this->freeGamePanel().freeSpins(), 5);
}

TEST(KoZLFreeGamePanel, MultipliesFreeGameWinsFromTwoOn) {
  struct Case {
    int multiplier;
    int64_t win;
  };
  platform::Harness harness;
  KoZLFreeGamePanel& panel = harness.scene().AddChild("Panel").AddComponent<KoZLFreeGamePanel>();
  for (const Case& c : std::vector<Case>{{0, 150}, {1, 150}, {2, 300}, {5, 750}}) {
    SCOPED_TRACE(c.multiplier);
    // AddWin adds to a running total, so without this reset the second case would read 300 instead
    // of 150.
    panel.setWin(0);
    panel.setMultiplier(c.multiplier);
    panel.AddWin(150);
    EXPECT_EQ(panel.win(), c.win);
  }
}

using FarmMachine = FarmMachineFixture<>;

// One mill turn on an all-Multiplier_1 wheel brings the panel's multiplier to 2, and the settings
// grant three free spins to measure it with.
TEST_F(FarmMachine, FreeGameWinsAreMultipliedOnTheWayToTheClosingReward) {
  nlohmann::json json = FarmMachineJson();
  json["screen"]["mill"] = UniformWheel("Multiplier_1", 12, 1);
  Build(json);
  OpenMill({1, 0, 3});
  TurnMill();
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  ASSERT_TRUE(reels().freeGame());
  ASSERT_EQ(freeGamePanel().multiplier(), 2);
  // Every free spin's evaluated win reaches the panel doubled.
  std::vector<int64_t> evaluated;
  int64_t shown = 0;
  // Each pass follows one free spin: wait until the reels are disabled, then until they are
  // enabled again or the free game has ended. Requiring freeGame in the first wait keeps the
  // ending from being counted as another spin.
  while (reels().freeGame() && harness.advanceUntil(30, [&] { return !reels().enable() && reels().freeGame(); })) {
    ASSERT_TRUE(harness.advanceUntil(30, [&] { return reels().enable() || !reels().freeGame(); }));
    const int64_t spinWin = KoFindMatchManager::WinAmountForPaylines(reels().paylines(), reels().lineBet);
    evaluated.push_back(spinWin);
    // The panel's total is cumulative, so the previous total is subtracted to isolate this spin's
    // share.
    EXPECT_EQ(freeGamePanel().win() - shown, spinWin * 2);
    shown = freeGamePanel().win();
  }
  // Guards against the loop stopping early on a timeout, which would leave spins unchecked.
  EXPECT_EQ(evaluated.size(), 3u);
  ASSERT_GT(shown, 0) << "no free spin won: the check above proved nothing";
  EXPECT_EQ(shown, 2 * std::accumulate(evaluated.begin(), evaluated.end(), int64_t{0}));
}

TEST_F(FarmMachine, AFourBonusSymbolSpinPaysItsWinOnceAndTheBonusCoinsOnceOnCollect) {
  nlohmann::json json = FarmMachineJson();
  ForceBonusSymbols(json, 4);
  json["screen"]["mill"] = UniformWheel("Coins_500");
  Build(json);
  // Bank and bet are read before the spin, as the closing balance check starts from the amount
  // held before the bet was taken.
  const int64_t start = farm.screen.bottomPanel->coins->bank();
  const int64_t bet = farm.screen.bottomPanel->totalBet();

  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return startAlert().active(); }));
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(4, 0, 20));
  const int64_t spinWin = farm.screen.bottomPanel->win();
  harness.advance(1.5);
  harness.click(farm.bonus.startButton->node());
  harness.advance(0.5);
  // Four turns at 500 coins each make the single 2000 reward expected in the ledger.
  for (int spin = 0; spin < 4; ++spin) TurnMill();
  ASSERT_TRUE(harness.advanceUntil(2, [&] { return winAlert().active(); }));
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  // The second click is deliberate: collecting again must not add another reward entry.
  harness.click(winAlert().collectButton->node());
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().freeSpins(), 20);
  harness.advance(1);

  EXPECT_EQ(Ledger(KoCoinReason::Bet), std::vector<int64_t>{-bet});
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{2000});
  const std::vector<int64_t> wins = Ledger(KoCoinReason::Win);
  // Win entries are summed because the spin's win may be booked in several parts or not at all.
  EXPECT_EQ(std::accumulate(wins.begin(), wins.end(), int64_t{0}), spinWin);
  EXPECT_EQ(farm.screen.bottomPanel->coins->bank(), start - bet + spinWin + 2000);
}

TEST_F(FarmMachine, AFreeSpinTriggerBehindTheLevelUpPopUpPlaysNoFreeSpinUntilItIsCollected) {
  nlohmann::json json = FarmMachineJson();
  for (size_t c = 0; c < json["reels"].size(); ++c) json["reels"][c]["strip"] = c < 3 ? "40 1 2" : "3 4 5";
  Build(json);
  // The spin's experience crosses level 1.
  farm.screen.topPanel->xpPanel->setXp(195);
  KoLevelUpAlert& levelUp = *farm.screen.levelUpAlert;

  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return winAlert().active(); }));
  // Both pop-ups must be up together, otherwise the wait below would not show that the level-up
  // one holds back the free spins.
  ASSERT_TRUE(levelUp.active());
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  ASSERT_TRUE(reels().freeGame());
  const int32_t freeSpins = freeGamePanel().freeSpins();
  ASSERT_GT(freeSpins, 0);

  // Ten seconds leave ample time for a free spin to start; an unchanged count and enabled reels
  // show that none did.
  harness.advance(10);
  EXPECT_EQ(freeGamePanel().freeSpins(), freeSpins) << "no free spin plays behind the level-up pop-up";
  EXPECT_TRUE(reels().enable());
  harness.click(levelUp.collectButton->node());
  EXPECT_TRUE(harness.advanceUntil(KoAlert::kFadeOutSeconds + 0.1,
                                   [&] { return freeGamePanel().freeSpins() == freeSpins - 1; }));
  EXPECT_FALSE(levelUp.active());
}

TEST_F(FarmMachine, AReTriggerShowsMoreSpinsAndTheFreeGameGoesOnOnceTheNoticeHasClosedByItself) {
  Build();
  reels().setFreeGame(true);
  freeGamePanel().setFreeSpins(4);
  KoAlertRewardAnim& notice = *farm.screen.rewardAlert;
  reels().ScatterEvent(3, FreeSpin);
  ASSERT_TRUE(notice.active());
  EXPECT_TRUE(notice.showingMessage());
  // At this moment the notice is only due to start closing, so the count is still 4 + 10 = 14. It
  // drops to 13 once the fade-out is over, without any click.
  harness.advance(KoLFReels::kMoreSpinsSeconds);
  EXPECT_EQ(freeGamePanel().freeSpins(), 14) << "the first free spin waits for the notice";
  EXPECT_TRUE(reels().enable());
  ASSERT_TRUE(harness.advanceUntil(KoAlert::kFadeOutSeconds + 0.1, [&] { return freeGamePanel().freeSpins() == 13; }));
  EXPECT_FALSE(notice.active());
}

TEST(KoLFMillLayout, ABrokenWheelIsLoggedAndTheStandardWheelIsUsed) {
  struct Case {
    nlohmann::json mill;
    std::string fault;
  };
  // One bad entry discards the whole wheel, even when other slots are valid. The first art path
  // begins with art/ but climbs out of it, so checking the prefix alone would not reject it.
  const std::vector<Case> cases = {
      {{{"slots", {"Coins_500", "Coins_9"}}}, "screen.mill.slots[1]: \"Coins_9\" is not a mill prize"},
      {{{"slots", nlohmann::json::array()}}, "screen.mill.slots: a list of at least one prize name is required"},
      {{{"slots", {"Coins_500"}}, {"arrows", 0}}, "screen.mill.arrows: must be an integer from 1 to 4"},
      {"wheel", "screen.mill: is not an object"},
      {{{"slots", {"Coins_500"}}, {"art", "art/../../etc"}}, "screen.mill.art: must be a folder under art/ without \"..\""},
      {{{"slots", {"Coins_500"}}, {"art", 7}}, "screen.mill.art: must be a folder under art/ without \"..\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh capture per case, created before the layout is read, makes the first error belong to
    // this case.
    LogCapture log;
    const KoLFMillLayout layout = KoLFMillLayout::FromScreen({{"mill", c.mill}}, "ViredOrad");
    EXPECT_EQ(layout.slots, KoLFMillLayout::Default().slots);
    EXPECT_EQ(layout.art, KoLFMillLayout::kFarmArt);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors.front(), "Machine ViredOrad: " + c.fault);
  }
}

TEST(KoLFMillLayout, TheFarmMachineAuthorsItsWheel) {
  LogCapture log;
  const KoLFMillLayout layout = KoLFMillLayout::FromScreen(FarmMachineJson()["screen"], "ViredOrad");
  // An empty log shows that the values below were accepted from the content file and are not the
  // fallback wheel.
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(layout.slots.size(), 12u);
  EXPECT_EQ(layout.arrows, 4);
}

}  // namespace
}  // namespace reelhall::testing

namespace reelhall::testing {
namespace {

class FarmDevelopmentKeys : public FarmMachineFixture<> {};

TEST_F(FarmDevelopmentKeys, BOpensTheMillBonusOnAnIdleMachineOnly) {
  Build();
  // The component is attached by hand after Build and needs its reels pointer before a key press
  // can act on them.
  farm.screen.root->AddChild("Keys").AddComponent<KoLFDevelopmentKeys>().reels = &reels();
  harness.advanceFrames(1);
  reels().setFreeGame(true);
  harness.pressKey(platform::Key::B);
  EXPECT_FALSE(startAlert().active());
  reels().setFreeGame(false);
  // Gives the machine a second to settle after free games, so the same key now finds it idle and
  // opens the four-symbol award.
  harness.advance(1);
  harness.pressKey(platform::Key::B);
  EXPECT_TRUE(startAlert().active());
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(4, 0, 20));
}

}  // namespace
}  // namespace reelhall::testing
