/*
 * Drives the farm machine's mill bonus from the scatter win to the free games it awards. The start
 * pop-up opens the mill, each turn gives the prizes under its arrows to the bonus's tallies, and
 * when no mill spins are left the win pop-up shows the result and its collect starts the free
 * games. Many tests build a wheel with the same prize in every slot, so the outcome does not
 * depend on where it stops. Others call DefineWinners or RewardForType directly to skip the turn.
 * The rest check the wheel's geometry, its sounds, and the layout of the boards.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "tests/themes/FarmFixture.h"
#include "themes/farm/KoLFBGAlertBoard.h"
#include "themes/farm/KoLFBGArrow.h"
#include "themes/farm/KoLFRowStack.h"

namespace reelhall::testing {
namespace {

using T = KoLFBGRewardTypes;
using MillBonus = FarmMachineFixture<>;

// The settings read as mill spins, extra arrows and free spins, so 4, 0, 20 still shows one arrow:
// the first is not counted as extra. Four turns at 500 make the 2000 on the win pop-up.
TEST_F(MillBonus, FourBonusSymbolsGiveFourMillSpinsOneArrowTwentyFreeSpinsAndTheAlertOneSecondAfterTheLast) {
  BuildWithWheel(UniformWheel("Coins_500"));
  reels().ScatterEvent(4, KoSymbolType::SymbolBonus_1);
  EXPECT_TRUE(startAlert().active());
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(4, 0, 20));
  harness.advance(0.6);
  harness.click(farm.bonus.startButton->node());
  harness.advance(0.5);
  EXPECT_TRUE(bonus().active());
  EXPECT_EQ(bonus().millSpins(), 4);
  EXPECT_EQ(bonus().freeSpins(), 20);
  EXPECT_EQ(ActiveArrows(), 1);

  for (int spin = 0; spin < 4; ++spin) TurnMill();
  EXPECT_EQ(bonus().millSpins(), 0);
  EXPECT_EQ(bonus().coins(), 4 * 500);
  // The two waits bracket the delay: still closed 0.9 s after the last turn, open at 1 s.
  harness.advance(0.9);
  EXPECT_FALSE(winAlert().active());
  harness.advance(0.1);
  EXPECT_TRUE(winAlert().active());
  EXPECT_EQ(winAlert().reward(), 2000);
  EXPECT_EQ(winAlert().boardScript->freeSpins(), 20);
  harness.advance(KoLFBonusGame::kFadeSeconds);
  EXPECT_FALSE(bonus().active());
}

// The second click falls within the first turn and the third comes when no mill spins are left.
// Neither may take the count below 0 or pay a second 500.
TEST_F(MillBonus, PressingSpinDuringATurnOrWithoutMillSpinsIsIgnored) {
  BuildWithWheel(UniformWheel("Coins_500"));
  OpenMill({1, 0, 10});
  harness.click(farm.bonus.spinButton->node());
  harness.click(farm.bonus.spinButton->node());
  EXPECT_EQ(bonus().millSpins(), 0);
  harness.advance(KoLFBGMill::kTurnSeconds);
  harness.click(farm.bonus.spinButton->node());
  harness.advance(KoLFBGMill::kTurnSeconds);
  EXPECT_EQ(bonus().coins(), 500);
}

// The turn spends the one mill spin and its prize gives one back, 1 - 1 + 1 = 1, so the bonus must
// not close.
TEST_F(MillBonus, AMillSpinPrizeOnTheLastSpinKeepsTheBonusOpenForOneMore) {
  BuildWithWheel(UniformWheel("MillSpins_1", 12, 1));
  OpenMill({1, 0, 10});
  TurnMill();
  EXPECT_EQ(bonus().millSpins(), 1);
  // Twice the one-second delay after which the win pop-up would otherwise open.
  harness.advance(2);
  EXPECT_FALSE(winAlert().active());
  EXPECT_TRUE(bonus().active());
}

// Arrows stand three slots apart, so slots 0, 3 and 6 are the ones that matter. Stopping at 0, the
// first arrow wins an extra arrow, which collects slot 3 in the same spin; the coins there bring
// no further arrow and the chain ends.
TEST_F(MillBonus, AnExtraArrowLetsTheNextArrowCollectInTheSameSpinAndLaterSpinsUseTwoArrows) {
  nlohmann::json wheel = UniformWheel("Coins_500");
  wheel["slots"][0] = "MillArrow_1";
  wheel["slots"][3] = "Coins_1000";
  wheel["slots"][6] = "Coins_3000";
  BuildWithWheel(wheel);
  OpenMill({2, 0, 10});

  mill().DefineWinners(0);
  std::vector<T> won;
  for (KoLFBGReward* r : mill().winned()) won.push_back(r->type);
  EXPECT_EQ(won, (std::vector<T>{T::MillArrow_1, T::Coins_1000}));

  // Hands the winners over as the end of a turn would. The tally counts extra arrows, here 1,
  // while the label counts them all and reads 2.
  bonus().RotationEnded(mill().winned());
  EXPECT_EQ(bonus().millArrows(), 1);
  EXPECT_EQ(ActiveArrows(), 2);
  EXPECT_EQ(bonus().millArrowsLabel->text(), "2");
  // Both arrows now collect from the start: slot 3 and slot 6. The winners of the previous call
  // must not linger in the list.
  mill().DefineWinners(3);
  won.clear();
  for (KoLFBGReward* r : mill().winned()) won.push_back(r->type);
  EXPECT_EQ(won, (std::vector<T>{T::Coins_1000, T::Coins_3000}));
}

// The first turn already wins four extra arrows, one more than the limit, and the second wins four
// again. The tally stays at 3 and the label, with the first arrow, at 4.
TEST_F(MillBonus, MoreThanThreeExtraArrowsStayAtThree) {
  BuildWithWheel(UniformWheel("MillArrow_1"));
  OpenMill({2, 0, 10});
  TurnMill();
  // Every arrow joined in the first turn: four prizes from four arrows.
  EXPECT_EQ(bonus().millArrows(), 3);
  EXPECT_EQ(ActiveArrows(), 4);
  TurnMill();
  EXPECT_EQ(bonus().millArrows(), 3);
  EXPECT_EQ(bonus().millArrowsLabel->text(), "4");
}

// A wheel with two arrows wins two extra ones. The tally keeps both, but the mill has room for one
// extra, so two arrows show and not three.
TEST_F(MillBonus, AMillWithFewerArrowsShowsNoMoreArrowsThanItHas) {
  BuildWithWheel(UniformWheel("MillArrow_1", 12, 2));
  OpenMill({1, 0, 10});
  TurnMill();
  EXPECT_EQ(bonus().millArrows(), 2);
  EXPECT_EQ(mill().millCount(), 1);
  EXPECT_EQ(ActiveArrows(), 2);
}

// The prizes add to the starting x1 and do not multiply: 1 + 2 + 2 = 5. The free game panel must
// take over that value along with the spins and the bet.
TEST_F(MillBonus, TwoDoubleMultiplierPrizesGiveFreeGamesAtMultiplierFive) {
  BuildWithWheel(UniformWheel("Multiplier_2", 12, 1));
  OpenMill({2, 0, 10});
  TurnMill();
  TurnMill();
  EXPECT_EQ(bonus().mulitplier(), 5);
  EXPECT_EQ(bonus().multiplierLabel->text(), "X5");
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().multiplier(), 5);
  EXPECT_EQ(freeGamePanel().freeSpins(), 10);
  EXPECT_EQ(freeGamePanel().totalBet(), farm.screen.bottomPanel->totalBet());
}

// One spin with three bonus and three free-spin symbols: the mill opens, as the simulation
// plays it, and the free-spin scatter starts nothing beside it; the mill's free games then run
// to their end.
TEST_F(MillBonus, BothScattersOnOneSpinOpenTheMillAloneAndItsFreeGamesRunToTheEnd) {
  nlohmann::json json = FarmMachineJson();
  json["screen"]["mill"] = UniformWheel("Coins_500");
  // The first three reels carry the scatters and the others do not. The free strips are the plain
  // ones on all reels, so no scatter adds spins and the count of ten holds.
  for (size_t c = 0; c < json["reels"].size(); ++c) {
    json["reels"][c]["strip"] = c < 3 ? "50 40 1" : "3 4 5";
    json["reels"][c]["freeStrip"] = "3 4 5";
  }
  Build(json);
  const int64_t start = farm.screen.bottomPanel->coins->bank();
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return startAlert().active(); }));
  // Gives a second pop-up time to appear, should the free-spin scatter start one.
  harness.advance(3);
  EXPECT_FALSE(winAlert().active()) << "no free-spin pop-up beside the mill's";
  EXPECT_EQ(startAlert().settings, KoLFBonusGameSettings(3, 0, 10));
  harness.click(farm.bonus.startButton->node());
  harness.advance(0.5);
  ASSERT_TRUE(bonus().active());
  for (int spin = 0; spin < 3; ++spin) TurnMill();
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return winAlert().active(); }));
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  ASSERT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().freeSpins(), 10);
  int spinsSeen = 0;
  // Front layers are dismissed on each check so that none of them holds up the free games. The
  // highest number of spins used is kept, whatever the panel's counter does when the game ends.
  ASSERT_TRUE(harness.advanceUntil(120, [&] {
    if (KoFrontLayer* front = TopFrontLayer(harness.scene())) front->Dismiss();
    spinsSeen = std::max(spinsSeen, 10 - freeGamePanel().freeSpins());
    return !reels().freeGame();
  })) << "the free games stopped with " << freeGamePanel().freeSpins() << " spins left";
  EXPECT_EQ(spinsSeen, 10);
  int64_t moved = 0;
  for (const auto& c : changes) moved += c.amount;
  EXPECT_EQ(farm.screen.bottomPanel->coins->bank(), start + moved);
  // One bet for the whole round: the free spins are not charged.
  EXPECT_EQ(Ledger(KoCoinReason::Bet).size(), 1u);
}

// The free-spin scatter goes straight to the win pop-up without a mill. The added win is measured
// as a difference, 120 for 120, to show that x1 leaves it unchanged.
TEST_F(MillBonus, TheFreeSpinScatterSkipsTheMillAndPlaysAtMultiplierOne) {
  Build();
  reels().ScatterEvent(3, KoSymbolType::SymbolFreeSpin_S_1);
  EXPECT_FALSE(startAlert().active());
  EXPECT_FALSE(bonus().active());
  EXPECT_TRUE(winAlert().active());
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  EXPECT_TRUE(reels().freeGame());
  EXPECT_EQ(freeGamePanel().multiplier(), 1);
  EXPECT_EQ(freeGamePanel().freeSpins(), 10);
  const int64_t before = freeGamePanel().win();
  freeGamePanel().AddWin(120);
  EXPECT_EQ(freeGamePanel().win() - before, 120);
}

// Each case starts from one mill spin, no extra arrows, ten free spins and x1, and names all the
// tallies, so a prize that leaks into another one fails. FreeSpins_5, for example, gives 15 and
// leaves the rest alone.
TEST_F(MillBonus, EachPrizeAddsToItsOwnTally) {
  struct Case {
    T prize;
    int64_t coins;
    int freeSpins, multiplier, millSpins, millArrows;
    bool expandWild;
  };
  const std::vector<Case> cases = {
      {T::Coins_500, 500, 10, 1, 1, 0, false},     {T::Coins_1000, 1000, 10, 1, 1, 0, false},
      {T::Coins_2000, 2000, 10, 1, 1, 0, false},   {T::Coins_3000, 3000, 10, 1, 1, 0, false},
      {T::FreeSpins_2, 0, 12, 1, 1, 0, false},     {T::FreeSpins_5, 0, 15, 1, 1, 0, false},
      {T::FreeSpins_10, 0, 20, 1, 1, 0, false},    {T::Multiplier_1, 0, 10, 2, 1, 0, false},
      {T::Multiplier_2, 0, 10, 3, 1, 0, false},    {T::MillSpins_1, 0, 10, 1, 2, 0, false},
      {T::MillArrow_1, 0, 10, 1, 1, 1, false},     {T::ExpandWild, 0, 10, 1, 1, 0, true},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RewardTypeName(c.prize)));
    winAlert().Reset();
    // The reels keep this switch after a bonus ends, so without the reset the ExpandWild case
    // could colour a case placed after it.
    reels().setExpandWildSwitch(false);
    bonus().Appear({1, 0, 10});
    // No turn is played, so the one mill spin stays unspent in the expected values.
    bonus().RewardForType(c.prize);
    EXPECT_EQ(bonus().coins(), c.coins);
    EXPECT_EQ(bonus().freeSpins(), c.freeSpins);
    EXPECT_EQ(bonus().mulitplier(), c.multiplier);
    EXPECT_EQ(bonus().millSpins(), c.millSpins);
    EXPECT_EQ(bonus().millArrows(), c.millArrows);
    EXPECT_EQ(bonus().expandWild(), c.expandWild);
    EXPECT_EQ(reels().expandWildSwitch(), c.expandWild);
  }
}

// The expected rows follow the board's order, not the order of winning: ExpandWild before
// Multiplier_1 still reads Multiplier, then ExpandWild. An extra arrow adds no row because the
// arrows' row is always shown.
TEST_F(MillBonus, TheTalliesStackWithoutGapsWhateverWasWonAndEachReadsOnOneLineInsideTheBoard) {
  struct Case {
    std::vector<T> prizes;
    std::vector<std::string> rows;  // shown, top to bottom
  };
  const std::vector<std::string> always = {"MillSpins", "MillArrows", "FreeSpins"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> rows = always;
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  const std::vector<Case> cases = {
      {{}, always},
      {{T::Coins_1000}, with({"Coins"})},
      {{T::ExpandWild, T::Multiplier_1}, with({"Multiplier", "ExpandWild"})},
      {{T::Coins_3000, T::Multiplier_2, T::ExpandWild, T::MillArrow_1}, with({"Multiplier", "Coins", "ExpandWild"})},
  };
  Build();
  // Climbs from a label to its row and from there to the board, so it depends on that nesting.
  platform::Node& board = *bonus().millSpinLabel->node().parent()->parent();
  const KoLFRowStack& stack = *board.GetComponent<KoLFRowStack>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.back());
    winAlert().Reset();
    bonus().Appear({4, 0, 20});
    for (T prize : c.prizes) bonus().RewardForType(prize);
    harness.advance(0.5);

    std::vector<std::string> shown;
    // Holds the lower edge of the row above, starting at the board's top. Hidden rows are skipped
    // without moving it, so a gap left by one of them shows up as too large a distance.
    float above = board.worldRect().max().y;
    for (size_t i = 0; i < board.childCount(); ++i) {
      const platform::Node& row = board.GetChild(i);
      if (!row.activeSelf()) continue;
      shown.push_back(row.name());
      const platform::Rect r = row.worldRect();
      // The row is already in the list here, so a size of 1 means the first row, which keeps the
      // board's padding; later rows keep the spacing.
      EXPECT_NEAR(above - r.max().y, shown.size() == 1 ? stack.padding : stack.spacing, 0.01)
          << row.name() << ": a gap above it";
      above = r.min.y;
    }
    EXPECT_EQ(shown, c.rows);
    EXPECT_NEAR(above - board.worldRect().min.y, stack.padding, 0.01) << "the board ends under its last row";

    const platform::Rect inside = board.worldRect();
    int read = 0;
    // Goes through the texts actually drawn, takes those placed inside the board, and requires
    // each to fit its own width on one line.
    for (const platform::TextDraw& text : harness.draws().texts()) {
      if (!inside.Contains(text.position)) continue;
      ++read;
      const platform::TextLayout layout = harness.draws().LayOut(text);
      ASSERT_EQ(layout.lines.size(), 1u) << text.runs.front().text;
      EXPECT_LE(layout.lines.front().width, text.size.x) << text.runs.front().text;
    }
    // Three rows are always shown, each with a caption and a value, hence at least six. Without
    // this the loop would pass even if it found no text.
    EXPECT_GE(read, 6) << "every shown tally's caption and value";
  }
}

// Fills several tallies, collects, and looks once the pop-up has faded out. The multiplier goes
// back to 0 here, not to the x1 that Appear starts from.
TEST_F(MillBonus, CollectingResetsTheTalliesAndTheBoard) {
  BuildWithWheel(UniformWheel("MillArrow_1"));
  OpenMill({1, 0, 10});
  TurnMill();
  bonus().RewardForType(T::ExpandWild);
  bonus().RewardForType(T::Coins_2000);
  harness.advance(1.5);
  harness.click(winAlert().collectButton->node());
  harness.advance(KoAlert::kFadeOutSeconds + 0.1);
  EXPECT_EQ(bonus().coins(), 0);
  EXPECT_EQ(bonus().mulitplier(), 0);
  EXPECT_EQ(bonus().freeSpins(), 0);
  EXPECT_FALSE(bonus().expandWild());
  EXPECT_EQ(bonus().millArrows(), 0);
  EXPECT_EQ(ActiveArrows(), 1);
  EXPECT_EQ(bonus().millArrowsLabel->text(), "1");
  EXPECT_EQ(winAlert().boardScript->freeSpins(), 0);
  // The expanding wilds won stay on for the free games.
  EXPECT_TRUE(reels().expandWildSwitch());
}

// Compares the direction of the won slot with that of the first arrow, both seen from the hub,
// over six turns in a row so that a drift would add up.
TEST_F(MillBonus, TheWheelStopsWithTheWonSlotUnderTheFirstArrow) {
  Build();
  for (int turn = 0; turn < 6; ++turn) {
    SCOPED_TRACE(turn);
    mill().Roate();
    harness.advance(KoLFBGMill::kTurnSeconds);
    const platform::Vec2 hub = mill().node().worldPosition();
    const float slot = KoLFBGMill::Angle(hub, mill().rewards[static_cast<size_t>(mill().stopIdx())]->worldPosition());
    const float arrow = KoLFBGMill::Angle(hub, mill().arrows[0]->worldPosition());
    const float off = std::fmod(std::fabs(slot - arrow), 360.0f);
    // Angles wrap: 359.9 and 0.1 differ by 359.8, but the slot is really 0.2 degrees away, so the
    // shorter way round is taken.
    EXPECT_LT(std::min(off, 360 - off), 0.5f);
  }
}

TEST_F(MillBonus, ATurnPlaysTheWheelSoundUntilItStopsThenTheStopChime) {
  BuildWithWheel(UniformWheel("Coins_500"));
  OpenMill({1, 0, 10});
  // Drops the calls made while the mill opened, so the counts cover this turn.
  harness.sounds().ClearCalls();
  harness.click(farm.bonus.spinButton->node());
  harness.advance(1);
  EXPECT_EQ(harness.sounds().PlayCount("bicycle_wheel"), 1);
  EXPECT_EQ(harness.sounds().PlayCount("spin_stop"), 0);
  harness.advance(KoLFBGMill::kTurnSeconds - 1);
  EXPECT_EQ(harness.sounds().PlayCount("spin_stop"), 1);
  const auto& calls = harness.sounds().calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
    return c.kind == platform::HeadlessAudio::Call::Kind::Stop && c.clip == "bicycle_wheel";
  }));
}

// The point (1, 0) lies at 0 degrees and gives 180; (-1, 0) lies at 180 and must wrap to 0, not
// read 360. All points are offset from (5, 5), so an angle taken from the origin would fail.
TEST(KoLFBGMillAngle, IsTheDirectionTurnedHalfRoundInDegrees) {
  struct Case {
    platform::Vec2 to;
    float degrees;
  };
  for (const Case& c : std::vector<Case>{{{1, 0}, 180}, {{0, 1}, 270}, {{-1, 0}, 0}, {{0, -1}, 90}, {{1, 1}, 225}}) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(KoLFBGMill::Angle({5, 5}, {5 + c.to.x, 5 + c.to.y}), c.degrees, 1e-3);
  }
}

// The slot is the stop plus three per arrow, wrapped at twelve: 10 + 3 = 13 gives 1, and 11 + 9 =
// 20 gives 8.
TEST_F(MillBonus, ArrowsPointThreeSlotsApartAndWrapRoundTheWheel) {
  Build();
  const auto slotOf = [&](int idx, int i) {
    KoLFBGReward* r = mill().GetNextRewardForArrowIndex(idx, i);
    for (size_t k = 0; k < mill().rewards.size(); ++k)
      if (mill().rewards[k]->GetComponent<KoLFBGReward>() == r) return static_cast<int>(k);
    return -1;
  };
  EXPECT_EQ(slotOf(0, 1), 3);
  EXPECT_EQ(slotOf(10, 1), 1);
  EXPECT_EQ(slotOf(11, 3), 8);
}

// Two slots under four arrows: from stop 1 the arrows point at 1, 4, 7 and 10, which wrap to 1, 0,
// 1 and 0. Taking the wheel's size off once would not be enough. The prize is an extra arrow in
// both slots, so all four collect.
TEST_F(MillBonus, ASmallWheelStillWrapsEveryArrowOntoASlot) {
  BuildWithWheel(UniformWheel("MillArrow_1", 2, 4));
  mill().DefineWinners(1);
  EXPECT_EQ(mill().winned().size(), 4u);
  for (KoLFBGReward* r : mill().winned()) EXPECT_NE(r, nullptr);
}

// Hiding the arrow in mid-breath must also restore its scale and clear its glow, or it would come
// back at an odd size.
TEST_F(MillBonus, AnAnimatedArrowBreathesAndStopsWhenHidden) {
  Build();
  KoLFBGArrow& arrow = *mill().arrows[0]->GetComponent<KoLFBGArrow>();
  arrow.setAnimate(true);
  harness.advance(0.5);
  EXPECT_NE(arrow.node().localScale().x, 1.0f);
  mill().arrows[0]->SetActive(false);
  EXPECT_FALSE(arrow.animate());
  EXPECT_EQ(arrow.node().localScale().x, 1.0f);
  EXPECT_EQ(arrow.glow->GetComponent<platform::Image>()->color().a, 0.0f);
}

// What the win pop-up's board shows after a one-spin mill that stopped on a single prize.
struct BoardCase {
  // Names the slot that fills the wheel and also ends the test's name, so each case needs a
  // different prize.
  const char* prize;
  const char* multiplier;  // the label; the bonus starts the free games at x1
  int freeSpins;
  bool expandWild, coins;
};

class MillWinBoard : public FarmMachineFixture<>, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(MillWinBoard, ShowsTheMultiplierTheFreeSpinsTheExpandingWildsAndCoinsOnlyWhenWon) {
  const BoardCase& c = GetParam();
  // A single arrow keeps a turn to one prize, so the board differs from its starting x1 and 30
  // free spins by that prize alone.
  BuildWithWheel(UniformWheel(c.prize, 12, 1));
  OpenMill({1, 0, 30});
  TurnMill();
  harness.advance(1.5);
  ASSERT_TRUE(winAlert().active());
  const KoLFBGAlertBoard& board = *winAlert().boardScript;
  EXPECT_TRUE(board.multiplierNode->activeInHierarchy());
  EXPECT_EQ(board.multiplierLabel->text(), c.multiplier);
  EXPECT_TRUE(board.freeSpinsNode->activeInHierarchy());
  EXPECT_EQ(board.freeSpinsLabel->text(), std::to_string(c.freeSpins));
  EXPECT_EQ(board.expandWildNode->activeInHierarchy(), c.expandWild);
  EXPECT_EQ(winAlert().rewardLabel->node().activeInHierarchy(), c.coins);
}

// Multiplier_2 turns x1 into X3, and FreeSpins_2 turns 30 into 32; the other two prizes leave both
// labels at their start.
INSTANTIATE_TEST_SUITE_P(OnePrize, MillWinBoard,
                         ::testing::Values(BoardCase{"Multiplier_2", "X3", 30, false, false},
                                           BoardCase{"FreeSpins_2", "X1", 32, false, false},
                                           BoardCase{"ExpandWild", "X1", 30, true, false},
                                           BoardCase{"Coins_1000", "X1", 30, false, true}),
                         [](const auto& info) { return std::string(info.param.prize); });

// Four free-spin symbols give 20 spins with no mill before them, so no coins or expanding wilds
// can have been won.
TEST_F(MillBonus, TheFreeSpinScatterBoardShowsItsSpinsAtMultiplierOneWithoutACoinRow) {
  Build();
  reels().ScatterEvent(4, KoSymbolType::SymbolFreeSpin_S_1);
  harness.advance(1.5);
  const KoLFBGAlertBoard& board = *winAlert().boardScript;
  EXPECT_EQ(board.freeSpinsLabel->text(), "20");
  EXPECT_EQ(board.multiplierLabel->text(), "X1");
  EXPECT_FALSE(board.expandWildNode->activeInHierarchy());
  EXPECT_FALSE(winAlert().rewardLabel->node().activeInHierarchy());
}

// Builds the board by hand, without a machine, and sets its values directly. A count of 0 hides
// the free-spins mark, and a later 12 must bring it back.
TEST(KoLFBGAlertBoard, ShowsEachMarkOnlyWhenWon) {
  platform::Harness harness;
  platform::Node& root = harness.scene().AddChild("Board");
  KoLFBGAlertBoard& board = root.AddComponent<KoLFBGAlertBoard>();
  board.multiplierNode = &root.AddChild("Multiplier");
  board.multiplierLabel = &board.multiplierNode->AddComponent<platform::Text>();
  board.freeSpinsNode = &root.AddChild("FreeSpins");
  board.freeSpinsLabel = &board.freeSpinsNode->AddComponent<platform::Text>();
  board.expandWildNode = &root.AddChild("ExpandWild");
  board.setMultiplier(3);
  board.setFreeSpins(0);
  board.setExpandWild(false);
  EXPECT_TRUE(board.multiplierNode->activeSelf());
  EXPECT_EQ(board.multiplierLabel->text(), "X3");
  EXPECT_FALSE(board.freeSpinsNode->activeSelf());
  EXPECT_FALSE(board.expandWildNode->activeSelf());
  board.setFreeSpins(12);
  EXPECT_TRUE(board.freeSpinsNode->activeSelf());
  EXPECT_EQ(board.freeSpinsLabel->text(), "12");
}

}  // namespace
}  // namespace reelhall::testing
