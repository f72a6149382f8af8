// The gems machine's feature file keeps the pick bonus: a restart opens into the level as it was
// dealt, into the next level after a found prize, or into the win pop-up, and the bonus pays
// exactly once.
#include <string>
#include <vector>

#include "state/KoFeatureFile.h"
#include "tests/themes/GemsFixture.h"

namespace reelhall::testing {
namespace {

// Adds two readings to the gems fixture: whether a feature file exists for the machine, and the
// tiles' values. The values are kept in board order, because a resumed level must put each one
// back in its place.
class GemsResume : public GemsMachineFixture {
 protected:
  bool FeatureFileKept() { return storage.Exists(KoFeatureFile(storage, "VivaRodiZedi").FilePath()); }
  std::vector<int64_t> Dealt() {
    std::vector<int64_t> values;
    for (KoLLGBGPickSymbol* tile : tiles()) values.push_back(tile->pickValue);
    return values;
  }
};

// The game is killed on level 1 with one strike taken. The level, the strike, the multiplier, the
// total and the tiles must all come back, and the bonus must then play on to a single payment.
TEST_F(GemsResume, ARestartMidLevelBringsBackTheDealtTilesTheStrikesAndTheCoins) {
  Build();
  OpenBonus(4);
  const int64_t first = PickPrizeAndGoOn();
  KoLLGBGPickSymbol* strike = TileWith(false);
  ASSERT_NE(strike, nullptr);
  // Kept as an index because the tile pointer belongs to the screen that Restart replaces.
  const size_t struck = static_cast<size_t>(std::find(tiles().begin(), tiles().end(), strike) - tiles().begin());
  Pick(*strike);
  const std::vector<int64_t> dealt = Dealt();
  ASSERT_TRUE(FeatureFileKept());

  Restart();
  // Waits for the fade and no deal: the tiles come from the file.
  harness.advance(KoLLGBonusGame::kFadeSeconds + 0.1);
  ASSERT_TRUE(bonus().active());
  EXPECT_EQ(bonus().level(), 1);
  EXPECT_EQ(bonus().strikes(), 1);
  EXPECT_EQ(bonus().multiplier(), 2);
  EXPECT_EQ(bonus().totalRewardAmount(), first);
  EXPECT_EQ(Dealt(), dealt);
  EXPECT_EQ(tiles()[struck]->valueText->text(), "X");
  EXPECT_FALSE(tiles()[struck]->interactable());
  EXPECT_EQ(gems.bonus.strikeBox->strikedBoxes(), 1);

  const int64_t second = PickPrizeAndGoOn();
  EXPECT_EQ(bonus().level(), 2);
  // With the restored strike these two make three and fill the row.
  Pick(*TileWith(false));
  Pick(*TileWith(false));
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + KoLLGBonusGame::kAlarmDelaySeconds + 0.2);
  Collect();
  // Restart joins the ledgers of both runs, so a payment repeated by the second run would show
  // here.
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{first + second});
  EXPECT_FALSE(FeatureFileKept());
  ExpectLedgerBalanced();
}

// Pick advances a single frame, so the kill falls after the prize is found but before the next
// level is dealt. The prize must be kept and the old level not offered again.
TEST_F(GemsResume, ARestartAfterAFoundPrizeDealsTheNextLevel) {
  Build();
  OpenBonus(3);
  KoLLGBGPickSymbol* prize = TileWith(true);
  const int64_t won = prize->pickValue;
  Pick(*prize);

  Restart();
  harness.advance(KoLLGBonusGame::kFadeSeconds + 2 * KoLLGBonusGame::kDealDelaySeconds + 0.2);
  EXPECT_EQ(bonus().level(), 1);
  EXPECT_EQ(bonus().totalRewardAmount(), won);
  for (KoLLGBGPickSymbol* tile : tiles()) EXPECT_TRUE(tile->faceDown() && tile->interactable());
  ExpectLedgerBalanced();
}

// The start button is never clicked: after the restart the bonus opens by itself, with the x5 of
// five chests.
TEST_F(GemsResume, ARestartOnTheStartPopUpOpensTheBonusWithTheScattersMultiplier) {
  Build();
  reels().ScatterEvent(5, KoSymbolType::SymbolBonus_1);
  Restart();
  harness.advance(KoLLGBonusGame::kFadeSeconds + KoLLGBonusGame::kDealDelaySeconds + 0.1);
  EXPECT_TRUE(bonus().active());
  EXPECT_EQ(bonus().multiplier(), 5);
  EXPECT_EQ(bonus().level(), 0);
  ExpectLedgerBalanced();
}

TEST_F(GemsResume, ARestartOnTheWinPopUpShowsItsTotalAndTheCollectPaysItOnce) {
  Build();
  OpenBonus(3);
  const int64_t won = PickPrizeAndGoOn();
  Pick(*TileWith(false));
  Pick(*TileWith(false));
  Pick(*TileWith(true));
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + 2 * KoLLGBonusGame::kDealDelaySeconds + 0.2);
  ASSERT_EQ(bonus().level(), 2);
  Pick(*TileWith(false));
  harness.advance(KoLLGBonusGame::kLevelEndSeconds + KoLLGBonusGame::kAlarmDelaySeconds + 0.2);
  ASSERT_TRUE(winAlert().active());
  // Read before the restart, which rebuilds the bonus.
  const int64_t total = bonus().totalRewardAmount();
  EXPECT_GT(total, won);

  Restart();
  harness.advanceFrames(2);
  EXPECT_TRUE(winAlert().active());
  EXPECT_EQ(winAlert().reward(), total);
  Collect();
  EXPECT_FALSE(FeatureFileKept());
  // A second restart after the collect shows that nothing is left to reopen or pay again.
  Restart();
  harness.advance(1);
  EXPECT_FALSE(winAlert().active());
  EXPECT_FALSE(bonus().active());
  EXPECT_EQ(Ledger(KoCoinReason::Reward), std::vector<int64_t>{total});
  EXPECT_EQ(settings->coins(), startBalance + total);
  ExpectLedgerBalanced();
}

// Each record breaks one limit: four strikes for three boxes, level 11 of ten, or three tiles for
// four places. The machine must open with no bonus running and the file gone from its path.
TEST_F(GemsResume, ABrokenPickRecordIsSetAsideAndTheMachineOpensWithoutIt) {
  struct Case {
    const char* name;
    int level;
    int strikes;
    std::vector<int64_t> tiles;
  };
  const Case cases[] = {
      {"more strikes than boxes", 1, 4, {}},
      {"a level past the last", 11, 0, {}},
      {"three tiles for a board of four", 1, 0, {0, 5, 6}},
  };
  Build();
  for (const Case& c : cases) {
    KoFeatureRecord record;
    record.phase = KoFeatureRecord::Phase::Pick;
    record.pick.emplace();
    record.pick->multiplier = 1;
    record.pick->level = c.level;
    record.pick->strikes = c.strikes;
    record.pick->tiles = c.tiles;
    // Saved under the running game; Restart then hands the stored files, this record included, to
    // the next run.
    KoFeatureFile(storage, "VivaRodiZedi").Save(record);
    Restart();
    harness.advance(1);
    EXPECT_FALSE(bonus().active()) << c.name;
    EXPECT_FALSE(FeatureFileKept()) << c.name;
    ExpectLedgerBalanced();
  }
}

}  // namespace
}  // namespace reelhall::testing
