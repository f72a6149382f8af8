/*
 * Tests how an unfinished bonus feature is kept in a JSON file and made consistent with the
 * player's balance after an interruption. The first group saves records through KoFeatureFile and
 * loads them back, and feeds it damaged or foreign files, which must be moved aside with one
 * logged reason. The second group works on KoFeatureRecord in memory: Settle gets the current
 * balance, compares it with the balance noted before a payment or stake, and drops whatever has
 * already been paid. Both groups rely on the record's equality operator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "state/KoFeatureFile.h"

namespace reelhall {
namespace {

using Phase = KoFeatureRecord::Phase;

// Inside reelhall, testing means reelhall::testing, which holds the fixture; GoogleTest's
// namespace has to be written ::testing. The fixture supplies the folder, storage and errors used
// below.
class FeatureFileTest : public testing::ProfileFixture {
 protected:
  // The machine's name is part of the file name, so this must agree with the name given to the
  // member file below.
  std::filesystem::path FeatureFile() const { return folder.path() / "feature-ViredOrad.json"; }
  void WriteText(const std::string& text) { std::ofstream(FeatureFile(), std::ios::binary) << text; }
  // Lists the copies set aside by their prefix alone, because what follows it differs from copy to
  // copy.
  std::vector<std::filesystem::path> Kept() const {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().starts_with("feature-ViredOrad.json.corrupt-")) kept.push_back(entry.path());
    return kept;
  }

  // Built after the base class, so the fixture's storage is ready when it is passed in.
  KoFeatureFile file{storage, "ViredOrad"};
};

// Gives every field it sets a value of its own, so that two fields swapped in writing or reading
// would show up. AFileThatCannotBeReadOrBelongsElsewhereIsSetAsideAndNotLoaded also edits the text
// of this record, so a value changed here must be changed there too.
KoFeatureRecord FreeGames() {
  KoFeatureRecord record;
  record.freeSpins = 7;
  record.win = 12345;
  record.totalBet = 2000;
  record.multiplier = 3;
  record.expandWild = true;
  record.sticky = {{0, 2, KoSymbolType::Symbol_1}, {4, 1, KoSymbolType::SymbolWild_1}};
  record.spinStops = {3, 0, 17, 5, 9};
  return record;
}

TEST_F(FeatureFileTest, ARecordComesBackAsItWasWrittenUntilTheFileIsRemoved) {
  KoFeatureRecord mill;
  mill.phase = Phase::Mill;
  mill.mill.emplace();
  mill.mill->coins = 2500;
  mill.mill->freeSpins = 22;
  mill.mill->multiplier = 2;
  mill.mill->millSpins = 1;
  mill.mill->millArrows = 3;
  mill.mill->expandWild = true;
  mill.mill->turn = 11;
  // Larger than 32 bits can hold, so a balance cut to a narrower integer would not compare equal.
  mill.balanceBeforePayment = 987654321012;
  KoFeatureRecord collect;
  collect.phase = Phase::Collect;
  collect.win = 4000;
  KoFeatureRecord pick;
  pick.phase = Phase::Pick;
  pick.pick.emplace();
  pick.pick->multiplier = 5;
  pick.pick->level = 3;
  pick.pick->strikes = 2;
  pick.pick->coins = 7400;
  pick.pick->tiles = {0, 400, 0, 640};
  pick.pick->picked = {0, 2};
  // The same bonus after a level is won: no tiles remain, and empty lists must come back empty.
  KoFeatureRecord pickOver = pick;
  pickOver.pick->tiles.clear();
  pickOver.pick->picked.clear();
  pickOver.pick->levelWon = true;
  pickOver.pick->winPopUp = true;
  KoFeatureRecord grave;
  grave.phase = Phase::Grave;
  // Four graves with two opened, listed in the order of opening and not by index: grave 6 comes
  // before grave 0, and that order must survive.
  grave.grave = KoFeatureRecord::Grave{4, {{6, "Coins_2000"}, {0, "Multiplier_1"}}, false};
  grave.heldWin = 1600;
  grave.balanceBeforePayment = 50000;
  KoFeatureRecord graveCoinsPaid = grave;
  graveCoinsPaid.grave->opened.push_back({2, "FreeSpins_8"});
  graveCoinsPaid.grave->opened.push_back({3, "Coins_500"});
  graveCoinsPaid.grave->coinsPaid = true;
  graveCoinsPaid.heldWin = 0;
  // Once the coins are paid no payment is under way, so the noted balance is absent, and it must
  // load as absent, not as 0.
  graveCoinsPaid.balanceBeforePayment.reset();
  KoFeatureRecord stake = collect;
  stake.balanceBeforeStake = 120000;
  // Each record overwrites the one before without a Remove between them. Parts of the earlier
  // record must therefore vanish: collect follows mill and has to load with no mill at all.
  for (const KoFeatureRecord& record : {FreeGames(), mill, collect, pick, pickOver, grave, graveCoinsPaid, stake}) {
    ASSERT_TRUE(file.Save(record));
    ASSERT_TRUE(std::filesystem::exists(FeatureFile()));
    EXPECT_EQ(file.Load(), record);
  }
  file.Remove();
  EXPECT_FALSE(std::filesystem::exists(FeatureFile()));
  // A missing file is the normal state when no feature is under way, so it gives nothing and,
  // unlike a damaged one, logs no error.
  EXPECT_EQ(file.Load(), std::nullopt);
  EXPECT_TRUE(errors.empty());
}

TEST_F(FeatureFileTest, AFileThatCannotBeReadOrBelongsElsewhereIsSetAsideAndNotLoaded) {
  const std::string good = KoFeatureFile::Write(FreeGames(), "ViredOrad");
  // Makes a damaged file out of a good one by replacing the first match, so each case has a single
  // thing wrong. The text searched for must match the writer's spacing exactly; the check on the
  // position reports a pattern that no longer occurs.
  const auto changed = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each reason is looked for inside the logged line, so it must name the exact field at fault.
  // Changing only the phase leaves the object that phase needs absent, which is how the mill, pick
  // and grave cases work. Removing totalBet takes its comma along to keep the JSON valid. In the
  // last case four tiles are dealt, with indices 0 to 3, so a pick of 4 is just past the end.
  const std::vector<Case> cases = {
      {"not JSON", "feature", "it is not JSON"},
      {"empty", "", "it is not JSON"},
      {"a list", "[1, 2]", "the file is not an object"},
      {"another machine's", KoFeatureFile::Write(FreeGames(), "VivaRodiZedi"), "it belongs to machine VivaRodiZedi"},
      {"a later version", changed("\"version\": 1", "\"version\": 2"), "version 2 is not one this game reads"},
      {"an unknown phase", changed("\"freeGames\"", "\"jackpot\""), "phase \"jackpot\" is not a phase"},
      {"negative spins", changed("\"freeSpins\": 7", "\"freeSpins\": -7"), "freeSpins is not a whole number"},
      {"no bet", changed("\"totalBet\": 2000,", ""), "totalBet is missing"},
      {"an unknown symbol", changed("\"Symbol_1\"", "\"Symbol_99\""), "sticky[0].symbol \"Symbol_99\" is not a symbol"},
      {"a mill phase without its tallies", changed("\"freeGames\"", "\"mill\""), "mill is missing"},
      {"a pick phase without its game", changed("\"freeGames\"", "\"pick\""), "pick is missing"},
      {"a grave phase without its graves", changed("\"freeGames\"", "\"grave\""), "grave is missing"},
      {"a grave opened without its prize",
       changed("\"phase\": \"freeGames\"",
               "\"phase\": \"grave\", \"grave\": {\"graves\": 3, \"opened\": [{\"grave\": 1}], \"coinsPaid\": false}"),
       "grave.opened[0].prize is missing"},
      {"a held win below 0", changed("\"freeSpins\": 7", "\"heldWin\": -5, \"freeSpins\": 7"),
       "heldWin is not a whole number"},
      {"a pick of a tile not dealt",
       changed("\"phase\": \"freeGames\"",
               "\"phase\": \"pick\", \"pick\": {\"multiplier\": 1, \"level\": 0, \"strikes\": 1, \"coins\": 0, "
               "\"tiles\": [0, 30, 40, 50], \"picked\": [4], \"levelWon\": false, \"winPopUp\": false}"),
       "pick.picked holds 4, not one of the tiles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the copy kept by the previous case, so the count of one below belongs to this case
    // alone.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    WriteText(c.text);
    errors.clear();

    EXPECT_EQ(file.Load(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(FeatureFile()));
    const std::vector<std::filesystem::path> kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept[0], std::ios::binary);
    // The copy must equal the input byte for byte, so that nothing of the player's record is lost
    // by setting it aside.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    ASSERT_EQ(errors.size(), 1u);
    // The single log line has to carry both the kept file's name and the reason.
    EXPECT_NE(errors[0].find(kept[0].filename().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
}

// Files written before the grave bonus, the held win and the stake's balance were kept read as
// they always did: nothing held, nothing staked.
TEST_F(FeatureFileTest, AFileWrittenWithoutTheLaterFieldsStillReads) {
  WriteText(R"({
  "machine": "ViredOrad",
  "version": 1,
  "phase": "collect",
  "freeSpins": 0,
  "win": 46400,
  "totalBet": 2000,
  "multiplier": 2,
  "expandWild": false,
  "sticky": [],
  "spinStops": [],
  "balanceBeforePayment": 75000
})");
  // The fields absent from the text stay at their defaults here, and the comparison covers them as
  // well. The noted balance of 75000 must still be present, since loading alone does not settle
  // the record.
  KoFeatureRecord expected;
  expected.phase = Phase::Collect;
  expected.win = 46400;
  expected.totalBet = 2000;
  expected.multiplier = 2;
  expected.balanceBeforePayment = 75000;
  EXPECT_EQ(file.Load(), expected);
  EXPECT_TRUE(errors.empty());
}

// A record read back after a kill during a payment: the balance tells whether the payment was
// made, and a made payment leaves the record.
TEST(KoFeatureRecordSettle, TakesThePaidWinOutOnlyWhenTheBalanceMovedSinceThePaymentBegan) {
  KoFeatureRecord collect;
  collect.phase = Phase::Collect;
  collect.win = 4000;
  KoFeatureRecord mill;
  mill.phase = Phase::Mill;
  mill.mill.emplace();
  mill.mill->coins = 1500;
  mill.mill->freeSpins = 10;
  KoFeatureRecord pick;
  pick.phase = Phase::Pick;
  pick.pick.emplace();
  pick.pick->coins = 1500;
  pick.pick->winPopUp = true;
  struct Case {
    const char* what;
    KoFeatureRecord record;
    std::optional<int64_t> balanceBefore;
    int64_t balanceNow;
    // What must remain in win and in the coins of the mill or pick bonus. The collect cases have
    // neither bonus, so their coinsLeft is not checked.
    int64_t winLeft, coinsLeft;
  };
  // With 100000 noted before the payment, a balance of 104000 shows that the win of 4000 arrived,
  // so it becomes 0; a balance still at 100000 leaves the win owed. With no noted balance, the
  // same 104000 proves nothing and the win stays.
  const std::vector<Case> cases = {
      {"a reward being collected, not paid", collect, 100000, 100000, 4000, 0},
      {"a reward being collected, paid", collect, 100000, 104000, 0, 0},
      {"a reward not being collected", collect, std::nullopt, 104000, 4000, 0},
      {"the mill's coins, not paid", mill, 100000, 100000, 0, 1500},
      {"the mill's coins, paid", mill, 100000, 101500, 0, 0},
      {"the mill not being collected", mill, std::nullopt, 101500, 0, 1500},
      {"the pick bonus's coins, not paid", pick, 100000, 100000, 0, 1500},
      {"the pick bonus's coins, paid", pick, 100000, 101500, 0, 0},
  };
  // Copied, because Settle changes the record.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.record.balanceBeforePayment = c.balanceBefore;
    c.record.Settle(c.balanceNow);
    EXPECT_EQ(c.record.win, c.winLeft);
    // The note goes whether or not the payment was made, so a later Settle cannot judge by an
    // outdated balance.
    EXPECT_EQ(c.record.balanceBeforePayment, std::nullopt);
    if (c.record.mill) {
      EXPECT_EQ(c.record.mill->coins, c.coinsLeft);
      // What the mill gave besides its coins stays.
      EXPECT_EQ(c.record.mill->freeSpins, 10);
    }
    if (c.record.pick) {
      EXPECT_EQ(c.record.pick->coins, c.coinsLeft);
    }
  }
}

// The zombie machine's held win (and the stake its gamble holds) is paid before anything else of
// the record, so a payment under way with a held win is that win's; a stake taken out of the
// balance is owed only once the balance shows it left.
TEST(KoFeatureRecordSettle, AHeldWinTheGravesCoinsAndAStakeAreEachCountedOnce) {
  KoFeatureRecord grave;
  grave.phase = Phase::Grave;
  // Only the first prize is coins, so the payment looked for is 1000; the free spins and the
  // multiplier must stay in the list after it.
  grave.grave = KoFeatureRecord::Grave{3, {{0, "Coins_1000"}, {1, "FreeSpins_3"}, {2, "Multiplier_2"}}, false};
  KoFeatureRecord holding = grave;
  holding.heldWin = 1600;
  KoFeatureRecord coinsPaid = grave;
  coinsPaid.grave->coinsPaid = true;
  KoFeatureRecord onlyHeld;
  onlyHeld.phase = Phase::Collect;
  onlyHeld.heldWin = 1600;
  // Here the win of 3200 is the stake itself, held by the record while it is out of the balance.
  KoFeatureRecord stake;
  stake.phase = Phase::Collect;
  stake.win = 3200;
  KoFeatureRecord noStake = stake;
  noStake.win = 0;
  struct Case {
    const char* what;
    KoFeatureRecord record;
    std::optional<int64_t> beforePayment, beforeStake;
    int64_t balanceNow;
    KoFeatureRecord settled;
  };
  // A held win of 1600 found in the balance (101600) clears heldWin only, and the graves' coins
  // stay unpaid. Without a held win, 101000 marks the graves' coins as paid. A stake works the
  // other way round: at 96800 the 3200 has left the balance and the record keeps it, while at
  // 100000 the player still has it, so the record's win becomes 0 or it would count twice.
  const std::vector<Case> cases = {
      {"the held win being paid, not paid", holding, 100000, std::nullopt, 100000, holding},
      {"the held win being paid, paid", holding, 100000, std::nullopt, 101600, grave},
      {"a held win on its own, paid", onlyHeld, 100000, std::nullopt, 101600, [] {
         KoFeatureRecord paid;
         paid.phase = Phase::Collect;
         return paid;
       }()},
      {"a held win not being paid", holding, std::nullopt, std::nullopt, 101600, holding},
      {"the graves' coins being paid, not paid", grave, 100000, std::nullopt, 100000, grave},
      {"the graves' coins being paid, paid", grave, 100000, std::nullopt, 101000, coinsPaid},
      {"a stake being taken, still in the balance", stake, std::nullopt, 100000, 100000, noStake},
      {"a stake being taken, out of the balance", stake, std::nullopt, 100000, 96800, stake},
      {"a stake not being taken", stake, std::nullopt, std::nullopt, 100000, stake},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.record.balanceBeforePayment = c.beforePayment;
    c.record.balanceBeforeStake = c.beforeStake;
    c.record.Settle(c.balanceNow);
    // None of the expected records has a noted balance, so equality also proves that Settle
    // cleared both notes.
    EXPECT_EQ(c.record, c.settled);
  }
}

}  // namespace
}  // namespace reelhall
