/*
 * Plays the gems pick bonus on the headless harness through real clicks and checks what it pays. A
 * scatter win opens the start pop-up, its button deals four tiles, and from there a prize moves
 * the bonus up a level while a strike fills a box. The bonus ends after ten levels or a full
 * strike row, and the win pop-up's collect credits the total. The tests steer by reading the dealt
 * values before they click, and compare the ledger with the balance afterwards. One test sets the
 * controller against the simulation, and the last ones cover the scatter pop-up, the free game
 * panel and the development keys.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "machine/KoReel.h"
#include "simulation/GemsRound.h"
#include "simulation/RoundReels.h"
#include "tests/themes/GemsFixture.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "themes/farm/KoLFFreeGamePanel.h"

namespace reelhall::testing {
namespace {

using PickBonus = GemsMachineFixture;

// A strike has no flag of its own: it is a tile dealt with the value 0, the same test TileWith
// uses to find one.
int Strikes(const std::vector<KoLLGBGPickSymbol*>& tiles) {
  return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->pickValue == 0; }));
}

// Three chests pay at x1. Level 0 holds one strike and three prizes; the tiles read after
// PickPrizeAndGoOn are already those of level 1, with two strikes.
TEST_F(PickBonus, LevelZeroHidesOneStrikeAmongFourTilesAndTheNextLevelTwo) {
  Build();
  OpenBonus(3);
  ASSERT_TRUE(bonus().active());
  EXPECT_EQ(bonus().level(), 0);
  EXPECT_EQ(Strikes(tiles()), 1);
  for (KoLLGBGPickSymbol* tile : tiles()) EXPECT_TRUE(tile->interactable());
  const int64_t won = PickPrizeAndGoOn();
  EXPECT_EQ(bonus().level(), 1);
  EXPECT_EQ(Strikes(tiles()), 2);
  EXPECT_EQ(bonus().totalRewardAmount(), won);
  EXPECT_EQ(bonus().payoutText->text(), std::to_string(won));
  ExpectLedgerBalanced();
}

// No strike is picked in any of the ten levels, so the extra 4000 is due. It passes through the
// same scaling as the tiles, here with multiplier 2 for four chests.
TEST_F(PickBonus, CompletingTenLevelsWithNoStrikeAddsTheScaled4000AndCollectPaysTheTotalOnce) {
  Build();
  OpenBonus(4);  // prizes x2
  EXPECT_EQ(bonus().multiplier(), 2);
  int64_t picked = 0;
  for (int level = 0; level < KoLLGBonusGame::maxLevels; ++level) {
    ASSERT_EQ(bonus().level(), level);
    picked += PickPrizeAndGoOn();
  }
  // PickPrizeAndGoOn waits out a level's end and a deal; after the last level the win pop-up needs
  // this further delay.
  harness.advance(KoLLGBonusGame::kAlarmDelaySeconds);
  EXPECT_EQ(bonus().strikes(), 0);
  EXPECT_EQ(bonus().totalRewardAmount(), picked + Scaled(2, 4000));
  EXPECT_TRUE(winAlert().active());
  EXPECT_TRUE(winAlert().noStrikeBonusUI->activeSelf());
  EXPECT_FALSE(winAlert().oneStrikeBonusUI->activeSelf());
  EXPECT_EQ(winAlert().reward(), picked + Scaled(2, 4000));
  Collect();
  EXPECT_FALSE(winAlert().active());
  // Comparing the whole list, not a sum, also catches a reward that is paid twice or split in two.
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{picked + Scaled(2, 4000)});
  EXPECT_EQ(settings->coins(), startBalance + picked + Scaled(2, 4000));
  ExpectLedgerBalanced();
}

// A strike costs a box but not the level: the same four tiles stay on the board, less the one
// turned over, until a prize is found.
TEST_F(PickBonus, AStrikeFillsABoxAndLeavesTheLevelOpenForAPrize) {
  Build();
  OpenBonus(3);
  PickPrizeAndGoOn();
  ASSERT_EQ(bonus().level(), 1);
  KoLLGBGPickSymbol* strike = TileWith(false);
  ASSERT_NE(strike, nullptr);
  Pick(*strike);
  // The wait runs a second past a level's end, so a strike that wrongly moved the bonus on would
  // show in the level check below.
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + 1);
  EXPECT_EQ(bonus().strikes(), 1);
  EXPECT_EQ(gems.bonus.strikeBox->strikedBoxes(), 1);
  EXPECT_TRUE(gems.bonus.strikeBox->strikeBoxes[0]->activeSelf());
  EXPECT_FALSE(gems.bonus.strikeBox->strikeBoxes[1]->activeSelf());
  EXPECT_EQ(strike->valueText->text(), "X");
  EXPECT_EQ(bonus().level(), 1) << "a strike does not end the level";
  KoLLGBGPickSymbol* prize = TileWith(true);
  ASSERT_NE(prize, nullptr);
  EXPECT_TRUE(prize->interactable());
  PickPrizeAndGoOn();
  EXPECT_EQ(bonus().level(), 2);
  ExpectLedgerBalanced();
}

TEST_F(PickBonus, OneStrikeOverTenLevelsAddsTheScaled1000) {
  Build();
  OpenBonus(3);
  int64_t picked = 0;
  for (int level = 0; level < KoLLGBonusGame::maxLevels; ++level) {
    // The strike has to come before the level's prize, because the prize closes the level and the
    // next deal replaces the tiles.
    if (level == 5) Pick(*TileWith(false));
    picked += PickPrizeAndGoOn();
  }
  harness.advance(KoLLGBonusGame::kAlarmDelaySeconds);
  EXPECT_EQ(bonus().totalRewardAmount(), picked + Scaled(1, 1000));
  EXPECT_TRUE(winAlert().oneStrikeBonusUI->activeSelf());
  Collect();
  EXPECT_EQ(settings->coins(), startBalance + picked + Scaled(1, 1000));
  ExpectLedgerBalanced();
}

// The row holds three strikes. Two are taken on level 1 without stopping the game, and the third,
// on level 2, fills the row. The total is then the two prizes found, with no extra for a clean or
// one-strike game.
TEST_F(PickBonus, AFullStrikeRowEndsTheGameRevealsTheLevelAndPaysOnlyWhatWasFound) {
  Build();
  OpenBonus(3);
  const int64_t first = PickPrizeAndGoOn();
  Pick(*TileWith(false));
  Pick(*TileWith(false));
  const int64_t second = PickPrizeAndGoOn();
  ASSERT_EQ(bonus().level(), 2);
  Pick(*TileWith(false));
  // Checked one frame after the third strike, before any waiting: the tiles must lock at once, not
  // when the reveal begins.
  for (KoLLGBGPickSymbol* tile : tiles()) EXPECT_FALSE(tile->interactable()) << "the full row takes no more picks";
  harness.advance(KoLLGBonusGame::kRevealDelaySeconds + 0.3);
  for (KoLLGBGPickSymbol* tile : tiles()) EXPECT_FALSE(tile->valueText->text().empty()) << "every tile shows its value";
  harness.advance(KoLLGBonusGame::kLevelEndSeconds);
  EXPECT_EQ(bonus().totalRewardAmount(), first + second);
  EXPECT_TRUE(winAlert().active());
  EXPECT_FALSE(winAlert().noStrikeBonusUI->activeSelf());
  EXPECT_FALSE(winAlert().oneStrikeBonusUI->activeSelf());
  Collect();
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{first + second});
  ExpectLedgerBalanced();
}

// A free-spin scatter handed to this machine gives the Zero settings. Each tile is then worth 0
// and therefore counts as a strike, so any three picks fill the row and end the bonus.
TEST_F(PickBonus, ZeroSettingsMakeEveryTileAStrikeAndTheBonusPaysNothing) {
  Build();
  OpenBonus(3, KoSymbolType::SymbolFreeSpin_S_1);
  EXPECT_EQ(startAlert().settings, KoLLGBonusGameSettings::Zero);
  for (KoLLGBGPickSymbol* tile : tiles()) EXPECT_EQ(tile->pickValue, 0);
  for (int i = 0; i < 3; ++i) Pick(*tiles()[static_cast<size_t>(i)]);
  EXPECT_EQ(tiles()[0]->valueText->text(), "X");
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + KoLLGBonusGame::kAlarmDelaySeconds + 0.2);
  EXPECT_TRUE(winAlert().active());
  EXPECT_EQ(winAlert().reward(), 0);
  Collect();
  // A bonus worth nothing leaves no Reward entry at all, not an entry of 0.
  EXPECT_TRUE(Ledger(KoCoinReason::Reward).empty());
  EXPECT_EQ(settings->coins(), startBalance);
  ExpectLedgerBalanced();
}

// The spin's own 300 and the bonus must reach the ledger as separate entries, one Win and one
// Reward. If the collect added the panel's win again, the balance would be 300 too high.
TEST_F(PickBonus, TheCollectAddsOnlyTheBonusWhenThePanelHasCreditedTheSpinsWin) {
  Build();
  gems.screen.bottomPanel->setWin(300);  // the spin that landed the chests
  OpenBonus(3);
  int64_t picked = 0;
  picked += PickPrizeAndGoOn();
  Pick(*TileWith(false));
  Pick(*TileWith(false));
  picked += PickPrizeAndGoOn();
  Pick(*TileWith(false));
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + KoLLGBonusGame::kAlarmDelaySeconds + 0.2);
  Collect();
  EXPECT_EQ(Ledger(KoCoinReason::Win), std::vector<int64_t>{300});
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{picked});
  EXPECT_EQ(settings->coins(), startBalance + 300 + picked);
  ExpectLedgerBalanced();
}

TEST_F(PickBonus, ValuesScaleWithTheBetReadWhenEachLevelIsDealt) {
  Build();
  // Sorting takes the tiles' places out of the comparison. The row it is compared with is not
  // sorted, so this relies on the rewards table listing each row in ascending order.
  const auto dealtSorted = [this] {
    std::vector<int64_t> dealt;
    for (KoLLGBGPickSymbol* tile : tiles()) dealt.push_back(tile->pickValue);
    std::sort(dealt.begin(), dealt.end());
    return dealt;
  };
  // Scaled reads the bet at the moment of the call, so rowAt(1), called after the bet is tripled,
  // expects the tripled values. The 2 is the multiplier that four chests give.
  const auto rowAt = [this](int level) {
    std::vector<int64_t> row;
    for (int v : KoPickBonusRules::kRewardsTable[static_cast<size_t>(level)]) row.push_back(Scaled(2, v));
    return row;
  };
  OpenBonus(4);
  EXPECT_EQ(dealtSorted(), rowAt(0));
  KoLLGBGPickSymbol* prize = TileWith(true);
  ASSERT_NE(prize, nullptr);
  // Picked by hand and not through PickPrizeAndGoOn, whose built-in wait would deal the next level
  // before the bet could change.
  Pick(*prize);
  gems.screen.bottomPanel->setTotalBet(totalBet() * 3);  // between the pick and the next deal
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + 2 * KoLLGBonusGame::kDealDelaySeconds + 0.1);
  ASSERT_EQ(bonus().level(), 1);
  EXPECT_EQ(dealtSorted(), rowAt(1));
  ExpectLedgerBalanced();
}

// The whole-round simulation's pick bonus against the gems controller's own: the trigger's stops
// replayed, each level dealt from the seed the screen deals from, and every gem the simulated
// player picks clicked on the screen too, pay the same.
TEST_F(PickBonus, TheSimulatedPickBonusMatchesTheControllersPickForPick) {
  nlohmann::json json = GemsMachineJson();
  // Four chests for x2; the fifth reel the machine's own.
  for (size_t c = 0; c < 4; ++c) json["reels"][c]["strip"] = "50 2 3";
  Build(json);
  // A real spin instead of ScatterEvent, because the simulation needs stops to replay. They can be
  // read straight after Spin, while the reels still turn.
  reels().Spin();
  std::vector<int> stops;
  for (KoReel* reel : reels().reels) stops.push_back(reel->strips().curSymbolNode());
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return startAlert().active(); }));
  harness.advance(0.6);
  constexpr uint64_t kDeals = 31;
  // Seeded after the reels have landed and just before the start button, so that the first deal
  // draws from the start of this sequence, as the simulation's own generator with the same seed
  // does below.
  platform::Random::Global().Seed(kDeals);
  harness.click(gems.bonus.startButton->node());
  harness.advance(KoLLGBonusGame::kFadeSeconds + KoLLGBonusGame::kDealDelaySeconds + 0.1);
  ASSERT_TRUE(bonus().active());

  const RoundStrips strips(machine);
  RoundReels simulated(strips, totalBet());
  simulated.Replay({stops});
  // Separate from the deals' generator: choosing tiles from that one would advance it and shift
  // the levels dealt later.
  platform::Random random(1);
  const RoundReels::Spin base = simulated.Base(random, RedrawThreshold(-1));
  const int multiplier =
      KoPickBonusRules::PayMultiplierForScatter(simulated.Scatters(GemsRound::kChestSymbol), GemsRound::kChestSymbol);
  EXPECT_EQ(multiplier, bonus().multiplier());
  platform::Random deals(kDeals);
  int strikes = 0;
  // The simulation runs the bonus and calls back for each pick. The callback must return a place
  // in the faceDown list, not a tile number: with tiles 0, 2 and 3 face down, place 1 clicks tile
  // 2.
  const PickBonusPlayed played = PlayPickBonus(
      multiplier, KoPickBonusRules::StrikeBoxesOf(machine), totalBet(), machine.unitBet, deals,
      [&](std::span<const int> faceDown) {
        const size_t place = random.Below(static_cast<uint32_t>(faceDown.size()));
        KoLLGBGPickSymbol& tile = *tiles()[static_cast<size_t>(faceDown[place])];
        EXPECT_TRUE(tile.faceDown());
        // Read before the click and the wait, since after a prize the tile may already hold the
        // next level's value.
        strikes += tile.pickValue == 0;
        Pick(tile);
        harness.advance(KoLLGBonusGame::kLevelEndSeconds + 2 * KoLLGBonusGame::kDealDelaySeconds + 0.1);
        return place;
      });
  harness.advance(KoLLGBonusGame::kAlarmDelaySeconds);
  ASSERT_TRUE(winAlert().active());
  EXPECT_EQ(winAlert().reward(), played.coins);
  Collect();
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{played.coins});
  int64_t paid = 0;
  for (const int64_t win : Ledger(KoCoinReason::Win)) paid += win;
  EXPECT_EQ(base.coins, paid);
  // Picks less strikes are the prizes found. Five picks with three strikes make two prizes, so a
  // second level was dealt and compared; a single prize would leave that unproven.
  EXPECT_GT(played.picks - strikes, 1) << "no level beyond the first: the deals went unchecked";
}

using GemsReels = GemsMachineFixture;

// Calls ScatterEvent directly for each count and type. More than five chests still pay x5, and a
// symbol that is no chest opens the pop-up with x0.
TEST_F(GemsReels, EveryScatterWinShowsTheStartPopUpWithItsMultiplierInFreeGamesToo) {
  struct Case {
    int count;
    KoSymbolType type;
    bool freeGame;
    int multiplier;
  };
  const Case cases[] = {
      {3, KoSymbolType::SymbolBonus_1, false, 1}, {4, KoSymbolType::SymbolBonus_1, false, 2},
      {5, KoSymbolType::SymbolBonus_1, false, 5}, {7, KoSymbolType::SymbolBonus_1, false, 5},
      {3, KoSymbolType::Symbol_1, false, 0},      {4, KoSymbolType::SymbolBonus_1, true, 2},
  };
  Build();
  for (const Case& c : cases) {
    // Nothing switches the free game off again, so the free-game case has to stay last in the
    // table.
    if (c.freeGame) reels().setFreeGame(true);
    reels().ScatterEvent(c.count, c.type);
    EXPECT_TRUE(startAlert().active()) << c.count;
    EXPECT_EQ(startAlert().settings.payMultiplier, c.multiplier) << c.count;
    EXPECT_EQ(startAlert().multiplierLabel->text(), "PRIZES X" + std::to_string(c.multiplier));
    // The pop-up must be gone before the next case, or its active check would pass on the old one.
    startAlert().Disappear(nullptr);
    harness.advance(1);
  }
  ExpectLedgerBalanced();
}

// The bet must arrive both as the panel's value and as its label's text.
TEST_F(GemsReels, AFreeGameStartedOnTheMachineShowsItsBetOnTheFreeGamePanel) {
  Build();
  ASSERT_NE(gems.freeGamePanel, nullptr);
  gems.freeGamePanel->setFreeSpins(2);
  reels().setFreeGame(true);
  EXPECT_EQ(gems.freeGamePanel->totalBet(), totalBet());
  EXPECT_EQ(gems.freeGamePanel->totalBetLabel->text(), std::to_string(totalBet()));
  ExpectLedgerBalanced();
}

}  // namespace
}  // namespace reelhall::testing

namespace reelhall::testing {
namespace {

using GemsDevelopmentKeys = GemsMachineFixture;

// B is tried during a free game, where it must do nothing, and then on the idle machine. F is
// followed by a press of the spin button, and the pop-up must come up once that spin has played,
// with the same x2 settings.
TEST_F(GemsDevelopmentKeys, BOpensThePickBonusOnAnIdleMachineOnlyAndFLandsItThroughASpin) {
  Build();
  gems.screen.root->AddChild("Keys").AddComponent<KoLFDevelopmentKeys>().reels = &reels();
  harness.advanceFrames(1);
  reels().setFreeGame(true);
  harness.pressKey(platform::Key::B);
  EXPECT_FALSE(startAlert().active());
  reels().setFreeGame(false);
  harness.advance(1);
  harness.pressKey(platform::Key::B);
  EXPECT_TRUE(startAlert().active());
  EXPECT_EQ(startAlert().settings, KoLLGBonusGameSettings(2));
  startAlert().Disappear(nullptr);
  harness.advance(1);

  harness.pressKey(platform::Key::F);
  harness.click(gems.screen.bottomPanel->spinButton->node());
  EXPECT_TRUE(harness.advanceUntil(15, [&] { return startAlert().active(); }));
  EXPECT_EQ(startAlert().settings, KoLLGBonusGameSettings(2));
  ExpectLedgerBalanced();
}

}  // namespace
}  // namespace reelhall::testing
