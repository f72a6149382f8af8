/*
 * Plays the moon bonus on a headless machine with reel strips set by hand, so that a spin brings
 * the symbols a test needs. A test edits the machine JSON and calls Build before it spins, because
 * Build makes the screen and notes the starting bank and bet; it then runs the clock until a state
 * is reached. Pay is checked through the ledger entries gathered in `changes`: the trigger's moons
 * arrive as Win, new moons and the finishing bonus as Reward. The last test replays the drawn
 * stops in the round simulation and compares both results.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "panels/KoAlertRewardAnim.h"
#include "panels/KoStrikeBox.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "simulation/MoonRound.h"
#include "simulation/RoundReels.h"
#include "tests/themes/MoonFixture.h"
#include "tests/themes/FreeSpinPlay.h"
#include "themes/farm/KoLFFreeGamePanel.h"

namespace reelhall::testing {
namespace {

class MoonMachine : public MoonMachineFixture {};

TEST_F(MoonMachine, TheTriggerPaysEachMoonOnceAndItsCollectAddsNothing) {
  nlohmann::json json = MoonMachineJson();
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kBlank, kBlank, kBlank, kBlank, kBlank});
  Build(json);

  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return reels().moonBonus(); }));
  // Taken from the symbols on the reels before the pop-up opens, so it is a separate reading from
  // the stuck moons it is compared with below.
  const int64_t moons = MoonValuesOnTheReels() * lineBet();
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return bonusAlert().active(); }));
  EXPECT_EQ(reels().moonCount(), 8);
  EXPECT_EQ(StuckMoonValues() * lineBet(), moons) << "the stuck moons show the values they were paid with";
  EXPECT_EQ(moon.screen.bottomPanel->win(), moons);
  const size_t beforeCollect = changes.size();
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(changes.size(), beforeCollect) << "the collect credits neither the moons nor the spin's win again";

  EXPECT_EQ(Sum(KoCoinReason::Bet), -bet);
  // The eight moons are credited as one sum, not as eight entries.
  EXPECT_EQ(Entries(KoCoinReason::Win), 1);
  EXPECT_EQ(Sum(KoCoinReason::Win), moons);
  ExpectLedgerBalanced();
}

TEST_F(MoonMachine, ASpinWithNoNewMoonCostsOneStrikeAndFiveStrikesEndTheBonus) {
  nlohmann::json json = MoonMachineJson();
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kBlank, kBlank, kBlank, kBlank, kBlank});
  Build(json);
  const int64_t moons = SpinTheTrigger();
  EXPECT_EQ(moon.freeGamePanel->freeSpins(), 22);
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());

  std::vector<int> strikes, spinsLeft;
  // The condition below runs many times during one spin, so a value is kept only when it differs
  // from the last one: 22, 22, 21 becomes 22, 21.
  const auto record = [](std::vector<int>& seen, int value) {
    if (seen.empty() || seen.back() != value) seen.push_back(value);
  };
  // Both values are recorded before the end is tested, so the pass that finds the bonus over still
  // adds its own, such as the final 0 spins.
  ASSERT_TRUE(harness.advanceUntil(120, [&] {
    record(strikes, moon.bonus.strikeBox->strikedBoxes());
    record(spinsLeft, moon.freeGamePanel->freeSpins());
    return !reels().freeGame();
  }));
  EXPECT_EQ(strikes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(spinsLeft, (std::vector<int>{22, 21, 20, 19, 18, 17, 0})) << "five spins, then the end";
  EXPECT_EQ(moon.bonus.finishText->text(), "Congratulations!");
  // No reward pop-up is due here; the helper gives up after its 30 seconds and returns without a
  // click.
  CollectTheReward();

  EXPECT_EQ(Entries(KoCoinReason::Reward), 0) << "eight moons and no new one: nothing to add";
  EXPECT_EQ(Sum(KoCoinReason::Win), moons);
  // A level-up may pay coins along the way, so its amount is taken from the ledger instead of
  // being assumed to be zero.
  EXPECT_EQ(bank(), start - bet + moons + Sum(KoCoinReason::LevelUp));
  ExpectLedgerBalanced();
}

TEST_F(MoonMachine, TwentyMoonsEndTheBonusAtOnceWithAllMoonsBonus) {
  nlohmann::json json = MoonMachineJson();
  // The first two reels trigger with 2 x 4 = 8 moons, and the free strips fill the other three
  // reels with 3 x 4 = 12 more, which makes 20.
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kMoons, kMoons, kMoons, kMoons, kMoons});
  Build(json);
  const int64_t trigger = SpinTheTrigger();
  // This is in line bets, while `trigger` is already in coins. It is noted before the free spins
  // so that the new moons can be told apart from the trigger's.
  const int64_t triggerValues = StuckMoonValues();
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return reels().moonCount() == 20; }));
  const int64_t newMoons = (StuckMoonValues() - triggerValues) * lineBet();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return !reels().freeGame(); }));
  EXPECT_EQ(moon.bonus.finishText->text(), "All Moons Bonus!");
  CollectTheReward();

  // One reward: the twelve new moons and 200 total bets. The trigger's moons came with the
  // spin's win.
  EXPECT_EQ(Entries(KoCoinReason::Reward), 1);
  // Moon values count in line bets and were converted above; the finishing bonus counts in total
  // bets.
  EXPECT_EQ(Sum(KoCoinReason::Reward), newMoons + 200 * bet);
  EXPECT_EQ(Sum(KoCoinReason::Win), trigger);
  EXPECT_EQ(bank(), start - bet + trigger + newMoons + 200 * bet + Sum(KoCoinReason::LevelUp));
  ExpectLedgerBalanced();
}

// Every symbol on the reels that is not a moon is grey and every moon, landed or stuck, is
// white; returns the first cell that breaks the rule.
std::string FirstWrongTint(KoSBWMReels& reels) {
  // A symbol without a picture or image reads as a default colour and is compared like any other.
  const auto tintOf = [](KoSymbol& s) {
    const platform::Image* image = s.picture() ? s.picture()->image() : nullptr;
    return image ? image->color() : platform::Color{};
  };
  for (size_t c = 0; c < reels.reels.size(); ++c) {
    // The last row checked is count() - 2, the same range the fixture sums moon values over; a
    // count of 5 gives rows 0 to 3.
    for (int row = 0; row <= reels.reels[c]->count() - 2; ++row) {
      KoSymbol& s = *(*reels.reels[c])[row];
      const bool moon = s.type() == KoSymbolType::SymbolFreeSpin_S_1;
      if (tintOf(s) != (moon ? KoSBWMSymbol::kWhite : KoSBWMSymbol::kGrey))
        return "reel " + std::to_string(c) + " row " + std::to_string(row) + ": " + ToString(s.type());
    }
  }
  // Stuck moons are held apart from the reels' own symbols, so the loop above does not reach them.
  for (const auto& [cell, stuck] : reels.stickingSymbols)
    if (tintOf(*stuck) != KoSBWMSymbol::kWhite) return "a stuck moon on reel " + std::to_string(cell.first);
  return "";
}

TEST_F(MoonMachine, DuringTheBonusOnlyTheMoonsKeepTheirColours) {
  nlohmann::json json = MoonMachineJson();
  // Reels three and five show one moon at each free stop, so moons land during the bonus as well
  // as standing stuck from the trigger.
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kBlank, kBlank, kOneMoon, kBlank, kOneMoon});
  Build(json);
  SpinTheTrigger();
  std::string wrong = FirstWrongTint(reels());
  EXPECT_EQ(wrong, "") << "under the bonus pop-up";
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());
  int mostMoons = 0;
  ASSERT_TRUE(harness.advanceUntil(120, [&] {
    // The end is tested first, so the colours are not judged once the bonus is over. After that
    // the first wrong cell is kept and later passes cannot overwrite it.
    if (!reels().freeGame()) return true;
    if (wrong.empty()) wrong = FirstWrongTint(reels());
    mostMoons = std::max(mostMoons, reels().moonCount());
    return false;
  }));
  EXPECT_EQ(wrong, "") << "in the free spins";
  EXPECT_GT(mostMoons, 8) << "new moons landed and stuck";
}

// The board's inner rim (art/moon/bonus_board.svg) stands 26 units in from each side.
constexpr float kBoardRim = 26;

TEST_F(MoonMachine, TheBonusPopUpsRulesStayInsideItsBoardsRim) {
  nlohmann::json json = MoonMachineJson();
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kBlank, kBlank, kBlank, kBlank, kBlank});
  Build(json);
  SpinTheTrigger();
  platform::Node& board = bonusAlert().board->GetChild(0);
  const float inner = board.size().x - 2 * kBoardRim;
  for (const char* line : {"Rule", "Strikes", "Finish"}) {
    SCOPED_TRACE(line);
    platform::Node* n = board.Find(line);
    ASSERT_NE(n, nullptr);
    const auto* text = n->GetComponent<platform::Text>();
    ASSERT_NE(text, nullptr);
    // A text that measures zero would pass both width checks without proving anything.
    EXPECT_GT(text->preferredWidth(), 0);
    // Two steps carry the proof: the text is no wider than its node, and the node no wider than
    // the board less a rim of 26 on both sides, 52 in all.
    EXPECT_LE(text->preferredWidth(), n->size().x);
    EXPECT_LE(n->size().x, inner);
  }
}

TEST_F(MoonMachine, FinishingWithSeventeenMoonsPaysTheTablesBonusOnce) {
  nlohmann::json json = MoonMachineJson();
  // Four full reels and one single moon give 4 x 4 + 1 = 17, and the blank free strips keep it
  // there until the strikes run out.
  SetStrips(json, {kMoons, kMoons, kMoons, kMoons, kOneMoon}, {kBlank, kBlank, kBlank, kBlank, kBlank});
  Build(json);
  const int64_t trigger = SpinTheTrigger();
  EXPECT_EQ(reels().moonCount(), 17);
  PlayTheBonus();
  EXPECT_EQ(moon.bonus.finishText->text(), "17 Moons Bonus!");
  CollectTheReward();

  // No moon was added in the free spins, so the reward is the finishing bonus alone.
  EXPECT_EQ(Sum(KoCoinReason::Reward), 20 * bet);
  EXPECT_EQ(Entries(KoCoinReason::Reward), 1);
  EXPECT_EQ(Sum(KoCoinReason::Win), trigger);
  EXPECT_EQ(bank(), start - bet + trigger + 20 * bet + Sum(KoCoinReason::LevelUp));
  ExpectLedgerBalanced();
}

TEST_F(MoonMachine, AScatterOfAnotherSymbolPaysItsWinAndStartsNothing) {
  nlohmann::json json = MoonMachineJson();
  // The new symbol needs its rule, its percent and its row of enabled flags, so all three lists
  // grow by one entry.
  json["symbols"].push_back({{"type", "SymbolBonus_1"}, {"rule", {{"reward", {0, 0, 5, 5, 5}}, {"scatterMinMain", 3}}}});
  json["percents"].push_back({{"type", "SymbolBonus_1"}, {"percent", 1}});
  json["symbolEnabled"].push_back({true, true, true, true, true});
  SetStrips(json, {"50", "50", "50", kBlank, kBlank}, {kBlank, kBlank, kBlank, kBlank, kBlank});
  Build(json);

  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return !reels().paylines().empty(); }));
  harness.advance(4);
  EXPECT_FALSE(reels().moonBonus());
  EXPECT_FALSE(bonusAlert().active());
  EXPECT_FALSE(moon.screen.frontLayers->popUpWaiting()) << "nothing waits in front of the reels";
  EXPECT_TRUE(reels().enable());
  // Twelve bonus symbols pay the rule's last entry once, at the line bet.
  EXPECT_EQ(Sum(KoCoinReason::Win), 5 * lineBet());
  reels().Spin();
  harness.advance(4);
  EXPECT_EQ(Entries(KoCoinReason::Bet), 2) << "the machine takes the next spin";
  // The first three strips hold a single symbol, so both spins pay the same wherever they stop: 5
  // + 5 = 10 line bets.
  EXPECT_EQ(Sum(KoCoinReason::Win), 10 * lineBet());
  ExpectLedgerBalanced();
}

TEST_F(MoonMachine, ABonusCutShortByAKillGoesOnWithItsMoonsAndPaysItsWinOnce) {
  nlohmann::json json = MoonMachineJson();
  SetStrips(json, {kMoons, kMoons, kBlank, kBlank, kBlank}, {kBlank, kBlank, kOneMoon, kBlank, kBlank});
  Build(json);
  // The second Build overwrites `start`, so the bank from before the first spin is kept here.
  const int64_t first = start;
  const int64_t trigger = SpinTheTrigger();
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());
  ASSERT_TRUE(harness.advanceUntil(30, [&] { return moon.freeGamePanel->freeSpins() <= 19; }));
  // Waits for the reels to rest, so that the moons and the win noted below belong to a finished
  // spin.
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return reels().enable(); }));
  harness.advance(0.5);
  const int moons = reels().moonCount();
  const int64_t won = moon.freeGamePanel->win();
  ASSERT_GT(moons, 8) << "the bonus brought no moon: the restart below proves less";

  // Build subscribes again for the same owner. The first subscription goes beforehand so that a
  // change is not recorded twice.
  KoBankCoinPanel::CoinLedgerEvent.UnsubscribeOwner(this);
  KillTheGame(harness, settings, storage, storage.files());
  Build(json);
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(reels().moonCount(), moons);
  EXPECT_EQ(moon.freeGamePanel->win(), won);
  EXPECT_TRUE(moon.bonus.overlay->activeSelf()) << "the bonus look is back";
  ASSERT_TRUE(harness.advanceUntil(120, [&] { return !reels().freeGame(); }));
  CollectTheReward();

  EXPECT_EQ(Entries(KoCoinReason::Reward), 1);
  // The free spins left after the restart may bring more moons or a finishing bonus, so the win
  // held at the kill is only a lower limit.
  EXPECT_GE(Sum(KoCoinReason::Reward), won);
  EXPECT_EQ(Sum(KoCoinReason::Win), trigger);
  // `changes` is not cleared at the restart, so it covers both runs and is measured against
  // `first`; ExpectLedgerBalanced would use the second run's start.
  int64_t moved = 0;
  for (const auto& c : changes) moved += c.amount;
  EXPECT_EQ(bank(), first + moved);
}

// The whole-round simulation's moon bonus against the moon controller's own: the stops the screen
// drew, replayed, and the values its moons showed give the same moons, strikes, end and pay.
TEST_F(MoonMachine, TheSimulatedMoonBonusMatchesTheControllersSpinForSpin) {
  nlohmann::json json = MoonMachineJson();
  // Eight moons on the first two reels; every other strip the machine's own.
  for (size_t c = 0; c < 2; ++c) json["reels"][c]["strip"] = kMoons;
  Build(json);
  const auto stopsNow = [&] {
    std::vector<int> stops;
    for (KoReel* reel : reels().reels) stops.push_back(reel->strips().curSymbolNode());
    return stops;
  };
  const auto stuckValues = [&] {
    std::map<std::pair<int, int>, int> values;
    for (const auto& [cell, stuck] : reels().stickingSymbols)
      values[cell] = dynamic_cast<KoSBWMSymbol&>(*stuck).winMoonAmount();
    return values;
  };
  reels().Spin();
  // The stops are read as soon as Spin() returns, so they have to be drawn by then. This first
  // entry is the trigger spin; the free spins follow it.
  std::vector<std::vector<int>> stops{stopsNow()};
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return bonusAlert().active(); }));
  // Each moon's value, in the order they stuck: the trigger's, then each spin's new ones.
  std::vector<int> values;
  // `seen` holds the cells whose value is already listed. The trigger's values must come first,
  // because the simulation takes values from the front and counts those as the trigger's pay.
  std::map<std::pair<int, int>, int> seen = stuckValues();
  for (const auto& [cell, value] : seen) values.push_back(value);
  harness.advance(1.5);
  harness.click(bonusAlert().collectButton->node());
  int moons = reels().moonCount();
  PlayFreeSpins(
      harness, reels(), [&](const std::vector<int>& spun) { stops.push_back(spun); },
      [&] {
        // The map holds all stuck moons each time; emplace succeeds only for a new cell, so a
        // moon's value is listed once.
        for (const auto& [cell, value] : stuckValues())
          if (seen.emplace(cell, value).second) values.push_back(value);
        moons = std::max(moons, reels().moonCount());
      });
  // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  const std::string finish = moon.bonus.finishText->text();
  CollectTheReward();

  const RoundStrips strips(machine);
  RoundReels simulated(strips, bet);
  simulated.Replay(stops);
  platform::Random random(1);
  const RoundReels::Spin base = simulated.Base(random, RedrawThreshold(-1));
  size_t next = 0;
  // The simulation takes its moon values from the screen's list instead of drawing them. When the
  // list runs out it gets 0, so surplus moons show up in the moon count below, and missing ones in
  // `next`.
  const MoonBonusPlayed played = PlayMoonBonus(
      simulated, MoonRound::kMoonSymbol, [&](FreeGameGrid& grid) { simulated.Free(random, grid); },
      [&] { return next < values.size() ? values[next++] : 0; });
  EXPECT_EQ(next, values.size()) << "the simulation stuck fewer moons than the screen";
  // The first set of stops was the base spin, so it is not counted as a free spin.
  EXPECT_EQ(played.spins, static_cast<int>(stops.size()) - 1);
  EXPECT_EQ(played.moons, moons);
  EXPECT_EQ(KoMoonBonusRules::FinishFor(played.moons).text, finish);
  // The two sides split the pay alike: line wins and the trigger's moons are Win, new moons and
  // the finishing bonus are Reward.
  EXPECT_EQ(base.coins + played.triggerCoins, Sum(KoCoinReason::Win));
  EXPECT_EQ(played.moonCoins + played.finishCoins, Sum(KoCoinReason::Reward));
  EXPECT_GT(played.moonCoins, 0) << "no moon came in the bonus: its pay went unchecked";
}

}  // namespace
}  // namespace reelhall::testing
