/*
 * Plays single spins, auto-spin, free games, expanding wilds and reel music on a machine screen
 * built from the fixture content, and checks the results against the coin ledger, the symbols
 * shown and the virtual clock. The machine tests call Build first, which seeds the random
 * generator and makes the profile and screen, then change settings, then spin. Spin draws its
 * outcome and takes the bet at once; the reels move only as the harness advances, so a test can
 * look at the state in between. Waiting for idle() means the reels are enabled again and none is
 * turning. The list cursor test at the end needs no machine.
 */
#include <cmath>

#include "machine/KoExpandWild.h"
#include "machine/KoListNavigation.h"
#include "machine/KoReelAutoSpin.h"
#include "machine/KoReelsAnimation.h"
#include "sound/KoSoundManager.h"
#include "panels/KoFreeGamePanel.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

using MachineSpin = MachineFixture;

TEST_F(MachineSpin, PaidSpinTakesTheBetLandsOnThePredictionAndCreditsTheWin) {
  Build();
  const int64_t start = balance();
  const int64_t bet = screen.bottomPanel->totalBet();
  ASSERT_GT(bet, 0);
  const float xpBefore = settings->xp();
  reels().Spin();
  // Read after Spin, which has drawn the start positions, and before any frame moves the reels.
  const auto predicted = Prediction();
  EXPECT_FALSE(reels().enable());
  EXPECT_EQ(LedgerSum(KoCoinReason::Bet), -bet);
  EXPECT_GT(settings->xp() + float(settings->level()) * 1000, xpBefore);
  // Reel 4 stops last: 4 x 0.1 start delay + 0.25 lift + 3 x 0.2 + 1.0 scroll + 0.25 bounce.
  harness.advance(2.45);
  // The phases above add up to 2.5 s, so at 2.45 s the last reel is still in its bounce; the 0.2 s
  // that follow must bring it to rest.
  EXPECT_FALSE(idle());
  ASSERT_TRUE(harness.advanceUntil(0.2, [&] { return idle(); }));
  EXPECT_EQ(Shown(), predicted);
  EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), 5);
  // The win is worked out again from the pay lines found and the line bet, then compared with the
  // ledger, the panel and the balance. A losing spin gives 0 in all of them.
  const int64_t won = KoFindMatchManager::WinAmountForPaylines(reels().paylines(), reels().lineBet);
  EXPECT_EQ(LedgerSum(KoCoinReason::Win), won);
  EXPECT_EQ(screen.bottomPanel->win(), won);
  EXPECT_EQ(balance(), start - bet + won);
}

TEST_F(MachineSpin, EveryReelEndsAtItsRestPlaces) {
  Build();
  std::vector<std::vector<float>> before;
  for (KoReel* r : reels().reels) {
    std::vector<float> ys;
    for (int row = 0; row < r->count(); ++row) ys.push_back((*r)[row]->node()->localPosition().y);
    before.push_back(ys);
  }
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return idle(); }));
  for (size_t c = 0; c < reels().reels.size(); ++c)
    for (int row = 0; row < reels().reels[c]->count(); ++row)
      EXPECT_FLOAT_EQ((*reels().reels[c])[row]->node()->localPosition().y, before[c][static_cast<size_t>(row)]);
}

// One input and its expected rejection value. Without a boost the values lie on a line through
// zero at 0.9: 0.05 above gives 0.0793651 and 0.05 below gives the same amount negative. A boosted
// spin at 0.95 doubles the value.
struct RejectCase {
  float entryRTP;
  int boosted;
  float expected;
};

class ProbRejectZero : public MachineFixture, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(ProbRejectZero, FollowsTheTargetReturn) {
  Build();
  settings->setBoostedSpins(GetParam().boosted);
  reels().setEntryRTP(GetParam().entryRTP);
  reels().Spin();
  EXPECT_NEAR(reels().probRejectZero(), GetParam().expected, 1e-6);
  // The spin uses up one boost, and a count of 0 stays at 0 instead of going negative.
  EXPECT_EQ(settings->boostedSpins(), std::max(GetParam().boosted - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Targets, ProbRejectZero,
                         ::testing::Values(RejectCase{0.95f, 0, 0.0793651f}, RejectCase{0.95f, 1, 0.1587302f},
                                           RejectCase{0.9f, 0, 0.0f}, RejectCase{0.85f, 0, -0.0793651f}));

// A total bet of 250 over 20 units is 12.5 a line, of which 12 is kept.
TEST_F(MachineSpin, LineBetDropsTheFraction) {
  Build();
  screen.bottomPanel->setTotalBet(250);
  reels().Spin();
  EXPECT_EQ(reels().lineBet, 12.0);
}

TEST_F(MachineSpin, UnitBetZeroMeansTheNumberOfLines) {
  auto json = FixtureMachineJson();
  json["unitBet"] = 0;
  Build(json);
  EXPECT_EQ(reels().unitBet, 20);
}

TEST_F(MachineSpin, TooFewCoinsOpensTheStoreAndTurnsAutoSpinOff) {
  Build();
  screen.bottomPanel->coins->setBank(100);
  screen.bottomPanel->setTotalBet(250);
  reels().SetAutoSpin(true);
  changes.clear();
  const auto shown = Shown();
  EXPECT_FALSE(reels().autoSpin());
  EXPECT_EQ(store.opened, 1);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(reels().enable());
  // Longer than the 2.5 s of a whole spin, so a spin started by mistake would have changed the
  // symbols by now.
  harness.advance(3);
  EXPECT_EQ(Shown(), shown);
}

TEST_F(MachineSpin, HoldingSpinOnePointOneSecondsStartsAutoSpinAndAPressStopsIt) {
  Build();
  platform::Node& spin = screen.bottomPanel->spinButton->node();
  const auto look = [&] { return spin.GetComponent<platform::Image>()->sprite(); };
  const std::string normal = look();
  const std::string autoLook = screen.autoSpin->normalSprite;
  ASSERT_NE(autoLook, normal);
  harness.pointerDown(spin);
  // The hold is checked on both sides of its 1.1 s limit: still off at 1.0 s, on at 1.15 s.
  harness.advance(1.0);
  EXPECT_FALSE(reels().autoSpin());
  harness.advance(0.15);
  EXPECT_TRUE(reels().autoSpin());
  EXPECT_FALSE(reels().enable());
  EXPECT_EQ(look(), autoLook);
  harness.pointerUp(spin);
  // Two spins later auto-spin is still running.
  harness.advance(10);
  EXPECT_TRUE(reels().autoSpin());
  EXPECT_GE(-LedgerSum(KoCoinReason::Bet), 2 * screen.bottomPanel->totalBet());
  harness.pointerDown(spin);
  EXPECT_FALSE(reels().autoSpin());
  EXPECT_EQ(look(), normal);
  harness.pointerUp(spin);
  // The press stops further spins but lets the running one finish. Bets are counted only after
  // that, and 8 s more must add none.
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return idle(); }));
  const int64_t bets = LedgerSum(KoCoinReason::Bet);
  harness.advance(8);
  EXPECT_EQ(LedgerSum(KoCoinReason::Bet), bets);
}

TEST_F(MachineSpin, ARejectedSpinIsDrawnOnceMore) {
  Build();
  KoSpinCounters counters;
  platform::ScopedInstance counting(counters);
  // A target far above the machine's return re-draws every losing first draw.
  reels().setEntryRTP(5.0f);
  for (int i = 0; i < 20; ++i) {
    reels().Spin();
    ASSERT_TRUE(harness.advanceUntil(10, [&] { return idle(); }));
    reels().reelAnimation()->StopAnimatePlayLines();
  }
  // A second draw belongs to the same spin, so 20 calls count as 20. Fewer than 20 rejections
  // means that some first draws won and were kept.
  EXPECT_EQ(counters.numSpins, 20);
  EXPECT_GT(counters.numZerosRejected, 0);
  EXPECT_LT(counters.numZerosRejected, 20);
}

TEST_F(MachineSpin, BoostedSpinsCountDownInTheBaseGameOnly) {
  Build();
  settings->setBoostedSpins(2);
  reels().Spin();
  EXPECT_EQ(settings->boostedSpins(), 1);
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return idle(); }));
  screen.freeGamePanel->setFreeSpins(1);
  reels().setFreeGame(true);
  // Long enough for the free spin to have started; the one boost left must be neither used up nor
  // raise the target.
  harness.advance(1.05);
  EXPECT_FALSE(reels().enable());
  EXPECT_EQ(settings->boostedSpins(), 1);
  EXPECT_FLOAT_EQ(reels().targetRTP(), reels().entryRTP);
}

TEST_F(MachineSpin, AFreeGameOfThreeSpinsEndsOnTheFourthCall) {
  Build();
  int started = 0, ended = 0;
  reels().FreeGameValueChangedEvent.Subscribe([&](bool on) { ++(on ? started : ended); });
  screen.freeGamePanel->setFreeSpins(3);
  const int64_t bets = LedgerSum(KoCoinReason::Bet);
  reels().setFreeGame(true);
  // The repeated call must not raise the event or start the game a second time.
  reels().setFreeGame(true);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(screen.bottomPanel->enableSpin());
  KoSpinCounters counters;
  // Counting begins after the free game is switched on and still sees all three spins, because the
  // first starts in a later frame.
  platform::ScopedInstance counting(counters);
  ASSERT_TRUE(harness.advanceUntil(60, [&] { return !reels().freeGame(); }));
  EXPECT_EQ(counters.numSpins, 3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(LedgerSum(KoCoinReason::Bet), bets);
  EXPECT_TRUE(reels().stickingSymbols.empty());
  EXPECT_EQ(screen.freeGamePanel->freeSpins(), 0);
}

TEST_F(MachineSpin, StickySymbolsHoldTheirCellsForTheRestOfTheFreeGame) {
  Build();
  screen.freeGamePanel->setFreeSpins(3);
  reels().setFreeGame(true);
  // Each pair of waits spans one free spin: disabled when it starts, enabled when it is over.
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().enable(); }));
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return reels().enable(); }));
  // A copy, so the overlays of the first spin can be compared with the map after the second.
  const auto stuck = reels().stickingSymbols;
  for (const auto& [cell, overlay] : stuck) {
    EXPECT_LT(cell.second, reels().rows);
    EXPECT_EQ(overlay->type(), KoSymbolType::Symbol_1);
  }
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().enable(); }));
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return reels().enable(); }));
  for (const auto& [cell, overlay] : stuck) {
    EXPECT_EQ(reels().CellToSymbol({cell.first, cell.second})->type(), KoSymbolType::Symbol_1);
    EXPECT_EQ(reels().stickingSymbols.at(cell), overlay);
  }
  // Node references can still be asked whether their node is alive once the overlays are gone,
  // which the symbol pointers could not.
  std::vector<platform::NodeRef> overlays;
  for (const auto& [cell, overlay] : reels().stickingSymbols) overlays.push_back(overlay->node()->ref());
  ASSERT_TRUE(harness.advanceUntil(60, [&] { return !reels().freeGame(); }));
  harness.advanceFrames(1);
  for (const auto& ref : overlays) EXPECT_FALSE(ref.alive());
}

TEST_F(MachineSpin, ExpandingWildMovesToTheTopRowThenTurnsItsColumn) {
  Build();
  reels().setExpandWildSwitch(true);
  KoReel& reel = *reels().reels[3];
  // Indexed by row from the bottom: 20 is the wild in row 0, and the last id lies above the three
  // visible rows.
  const std::vector<int> ids{20, 1, 2, 3};
  reel.SetSymbols(ids, false);
  KoSymbol* wild = reel[0];
  KoSymbol* top = reel[2];
  bool evaluated = false;
  reels().expandWild()->CheckExpandWild([&] { evaluated = true; }, false);
  EXPECT_EQ(reel[2], wild);
  EXPECT_EQ(reel[0], top);
  EXPECT_EQ(wild->cell(), KoCell(3, 2));
  // Two cells of 160 units at 1000 units a second, then the growth (1 s) turns the column at 0.7 s.
  const double move = 2 * 160.0 / 1000;
  // The move takes 0.32 s, so the column turns at 1.02 s and the growth ends at 1.32 s. The checks
  // fall at 0.97 s, 1.07 s and 1.34 s, on either side of both moments.
  harness.advance(move + 0.65);
  EXPECT_NE(reel[1]->type(), KoSymbolType::SymbolWild_1);
  harness.advance(0.1);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(reel[row]->type(), KoSymbolType::SymbolWild_1);
  EXPECT_FALSE(evaluated);
  harness.advance(0.27);
  EXPECT_TRUE(evaluated);
}

TEST_F(MachineSpin, HiddenExpandingWildsApplyAtOnce) {
  Build();
  reels().setExpandWildSwitch(true);
  KoReel& reel = *reels().reels[1];
  const std::vector<int> ids{20, 1, 20, 3};
  reel.SetSymbols(ids, true);
  KoSymbol* upper = reel[2];
  bool ran = false;
  reels().expandWild()->CheckExpandWild([&] { ran = true; }, true);
  // No frame has been advanced, so the callback must have run inside the call.
  EXPECT_TRUE(ran);
  EXPECT_EQ(reel[2], upper);  // the highest wild is used and does not move
  for (int row = 0; row < 3; ++row) EXPECT_EQ(reel[row]->type(), KoSymbolType::SymbolWild_1);
}

TEST_F(MachineSpin, ReelMusicFadesOutFiveSecondsAfterIdleAndBackOnTheNextSpin) {
  Build();
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return idle(); }));
  Sound& music = screen.sound->reelSpinMusic;
  ASSERT_NE(music.source, nullptr);
  const float playing = music.source->volume();
  harness.advance(4.9);
  EXPECT_FLOAT_EQ(music.source->volume(), playing);
  harness.advance(3);
  EXPECT_LT(music.source->volume(), playing);
  reels().Spin();
  harness.advance(2);
  EXPECT_GT(music.source->volume(), 0.0f);
}

TEST(KoListNavigation, CursorWrapsAtBothEnds) {
  KoListNavigation<int> list({10, 20, 30});
  list.setIdx(2);
  EXPECT_EQ(list.Next(), 10);
  EXPECT_EQ(list.idx(), 0);
  EXPECT_EQ(list.Previous(), 30);
  // An index past the end goes to the first item, not to 7 modulo 3, and a negative one goes to
  // the last.
  list.setIdx(7);
  EXPECT_EQ(list.idx(), 0);
  list.setIdx(-1);
  EXPECT_EQ(list.idx(), 2);
}

}  // namespace
}  // namespace reelhall::testing
