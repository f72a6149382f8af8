// The machine screen end to end: auto-spin chaining, forced outcomes, the coin ledger, the
// level-up and free-game pop-ups, the information pop-up and the seams between the controller
// and its panels.
#include <algorithm>

#include "machine/KoReelAutoSpin.h"
#include "machine/KoReelsAnimation.h"
#include "machine/KoSymbol.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoInfo.h"
#include "panels/KoLevelUpAlert.h"
#include "sound/KoSoundManager.h"
#include "maths/KoBetLadder.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// Every pay line of the winning strips: five of symbol 2 (60 x the line bet), at 1000 / 20.
constexpr int64_t kWinningSpin = 20 * 60 * 50;

using Flow = MachineFixture;

// Counts entries, not coins, adding 1 for each match. Checked beside the ledger sum, it shows a
// payment made twice or split in two.
int CountOf(const std::vector<KoCoinChange>& changes, std::string_view reason) {
  int n = 0;
  for (const auto& c : changes) n += c.reason == reason;
  return n;
}

struct ChainCase {
  const char* name;
  // Held by address, so the pointed-to strips have to outlive the test cases built from them.
  const std::vector<std::string>* strips;
  double wait;  // seconds from the evaluation to the next automatic spin
};

// Each case builds its own machine and brackets the wait: 0.05 s before the expected moment
// nothing has spun, 0.05 s after it the second bet is taken.
class AutoSpinChain : public MachineFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(AutoSpinChain, StartsTheNextSpinAfterThePauseOrTheAllAtOnceShow) {
  Build(WithStrips(FixtureMachineJson(), *GetParam().strips));
  reels().SetAutoSpin(true);
  EXPECT_EQ(BetsTaken(), 1);
  // enable() turning true marks the evaluation, and the wait is measured from there rather than
  // from the start of the spin.
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return reels().enable(); }));
  harness.advance(GetParam().wait - 0.05);
  EXPECT_EQ(BetsTaken(), 1);
  harness.advance(0.1);
  EXPECT_EQ(BetsTaken(), 2);
  EXPECT_FALSE(reels().enable());
}

// The winning case uses the small win of 4 bets on purpose. A win of ten bets or more would bring
// up the celebration, and its length would be added to the 3 s show.
INSTANTIATE_TEST_SUITE_P(Outcomes, AutoSpinChain,
                         ::testing::Values(ChainCase{"Losing", &kLosingStrips, 1.0},
                                           ChainCase{"Winning", &kSmallWinStrips, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoldCase {
  const char* name;
  bool freeGame;  // the free-spin sequence, else auto-spin
};

class SpinCycleHold : public MachineFixture, public ::testing::WithParamInterface<HoldCase> {};

// The pop-up opens while the first spin still turns. That spin may finish under it, but the next
// one has to wait for the collect and the fade, with the auto-spin or free-game state unchanged.
TEST_P(SpinCycleHold, WaitsWhileTheLevelUpPopUpIsOpenAndGoesOnWhereItWasOnceCollected) {
  const bool freeGame = GetParam().freeGame;
  Build(WithStrips(FixtureMachineJson(), kLosingStrips));
  // Free spins take no bet, so BetsTaken() could not count them. The spin counters serve both
  // cases.
  KoSpinCounters counters;
  platform::ScopedInstance counting(counters);
  if (freeGame) {
    screen.freeGamePanel->setFreeSpins(3);
    reels().setFreeGame(true);
  } else {
    reels().SetAutoSpin(true);
  }
  ASSERT_TRUE(harness.advanceUntil(2, [&] { return counters.numSpins == 1; }));
  KoLevelUpAlert& popup = *screen.levelUpAlert;
  // The pop-up is opened directly instead of by crossing a level, which puts it at a known point
  // of the cycle: just after the first spin was counted.
  popup.Appear(2, nullptr);

  // Ten seconds cover the rest of a 2.45 s spin and the 1 s pause several times over, so a cycle
  // that was not held would have spun again by now.
  harness.advance(10);
  EXPECT_EQ(counters.numSpins, 1) << "nothing spins behind the pop-up";
  EXPECT_TRUE(idle());
  EXPECT_EQ(reels().autoSpin(), !freeGame);
  EXPECT_EQ(reels().freeGame(), freeGame);
  // Read while the cycle is held and the first spin has settled, so the comparison below measures
  // the second spin alone.
  const int32_t freeSpinsLeft = screen.freeGamePanel->freeSpins();

  harness.click(popup.collectButton->node());
  EXPECT_EQ(counters.numSpins, 1) << "the pop-up still fades out";
  // The limit leaves a tenth of a second after the fade. The held spin has to start as soon as the
  // pop-up has closed, without another full 1 s pause.
  ASSERT_TRUE(harness.advanceUntil(KoAlert::kFadeOutSeconds + 0.1, [&] { return counters.numSpins == 2; }));
  if (freeGame) {
    EXPECT_EQ(screen.freeGamePanel->freeSpins(), freeSpinsLeft - 1);
    ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().freeGame(); }));
    // Three free spins were set, so a total of 3 shows that the hold neither used one up nor
    // repeated one.
    EXPECT_EQ(counters.numSpins, 3) << "every free spin is played, none twice";
  } else {
    EXPECT_TRUE(harness.advanceUntil(5, [&] { return counters.numSpins == 3; }));
  }
}

INSTANTIATE_TEST_SUITE_P(Cycles, SpinCycleHold,
                         ::testing::Values(HoldCase{"AutoSpin", false}, HoldCase{"FreeGame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strips can only lose, so the re-draw cannot rescue the spin. The second draw has to stand,
// with no further re-draw and no win left over from the prediction.
TEST_F(Flow, ARejectedSpinWhoseSecondDrawAlsoLosesStaysALosingSpin) {
  Build(WithStrips(FixtureMachineJson(), kLosingStrips));
  KoSpinCounters counters;
  platform::ScopedInstance counting(counters);
  // A target far above the machine's return predicts every spin and re-draws every loser once.
  reels().setEntryRTP(5.0f);
  for (int spin = 1; spin <= 3; ++spin) {
    reels().Spin();
    // The count rises by exactly one with each spin, which shows that a losing second draw is not
    // rejected in its turn.
    EXPECT_EQ(counters.numZerosRejected, spin);
    // Read after Spin() has returned, when the rejected draw has already been replaced. This is
    // the outcome the reels have to stop on.
    const auto secondDraw = Prediction();
    ASSERT_TRUE(harness.advanceUntil(5, [&] { return idle(); }));
    EXPECT_EQ(Shown(), secondDraw);
    EXPECT_TRUE(reels().paylines().empty());
    EXPECT_EQ(screen.bottomPanel->win(), 0);
  }
  // Six draws were made, but a rejected one does not count as a spin.
  EXPECT_EQ(counters.numSpins, 3);
  EXPECT_EQ(counters.numHits, 0);
  EXPECT_EQ(CountOf(changes, KoCoinReason::Win), 0);
}

TEST_F(Flow, APaidSpinTakesTheBetAsBetAndCreditsTheWinAsWin) {
  Build(WithStrips(FixtureMachineJson(), kWinningStrips));
  const int64_t start = balance();
  reels().Spin();
  // The machine is idle again once the win's celebration has closed.
  ASSERT_TRUE(harness.advanceUntil(15, [&] { return idle(); }));
  // An assertion and not an expectation, because the lines below index both entries. Their order
  // matters too: the bet is taken before the win is credited.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].reason, KoCoinReason::Bet);
  EXPECT_EQ(changes[0].amount, -1000);
  EXPECT_EQ(changes[1].reason, KoCoinReason::Win);
  EXPECT_EQ(changes[1].amount, kWinningSpin);
  // The bet of 1000 and the win of 60000 leave the balance 59000 higher.
  EXPECT_EQ(balance(), start - 1000 + kWinningSpin);
  EXPECT_EQ(settings->coins(), balance());
}

// The machine cut to its first three columns.
nlohmann::json FirstThreeColumns(nlohmann::json machine) {
  // The machine was passed by value, so the caller's wide JSON stays whole while this copy is cut.
  machine["columns"] = 3;
  machine.erase("symbolEnabled");
  while (machine["reels"].size() > 3) machine["reels"].erase(3);
  // Erasing index 3 moves the later cells down, so the loop repeats at the same index: a line of
  // five cells loses two and keeps columns 0, 1 and 2.
  for (auto& line : machine["lines"])
    while (line["cells"].size() > 3) line["cells"].erase(3);
  return machine;
}

// Each controller evaluates with its own evaluator on its own grid: a narrower machine opened
// later does not cut the wider one's ways short.
TEST_F(Flow, AMachineEvaluatesOnItsOwnGridWhileANarrowerOneIsOpen) {
  nlohmann::json wide = WithStrips(FixtureMachineJson(), kWinningStrips);
  wide["wayPay"] = true;
  Build(wide);
  auto narrow = MachineLoader::FromText(FirstThreeColumns(wide).dump(), "Fixture3x3");
  ASSERT_TRUE(narrow.machine) << (narrow.errors.empty() ? "" : narrow.errors.front());
  const KoMachineScreen narrowScreen =
      BuildMachineScreenWith<KoReels>(harness.scene().AddChild("Narrow"), *narrow.machine);
  harness.advanceFrames(2);
  // The static instance now points at the narrow machine. Without this the test would prove
  // nothing, since code that asked the instance for its grid would still get the wide one.
  ASSERT_EQ(KoReels::instance(), narrowScreen.reels);
  reels().Spin();
  ASSERT_TRUE(harness.advanceUntil(15, [&] { return idle(); }));
  // Symbol 2 in every cell: one way win over all five columns.
  ASSERT_EQ(reels().paylines().size(), 1u);
  // Starts below every valid column, so a win without symbols fails the check instead of passing
  // as column 0.
  int lastColumn = -1;
  for (const KoSymbol* symbol : reels().paylines()[0]->symbols) lastColumn = std::max(lastColumn, symbol->cell().column);
  // Columns count from 0, so 4 is the fifth. A win cut to the narrow grid would end at 2.
  EXPECT_EQ(lastColumn, 4);
}

TEST_F(Flow, ASpinCrossingALevelShowsTheLevelUpPopUpWhoseCollectPaysOnce) {
  // Ten experience from the spin at step 0 takes 195 over the 200 of level 1.
  Build(FixtureMachineJson(), [](KoGameSettings& profile) { profile.setXp(195); });
  reels().Spin();
  // The level rises within Spin() itself, before the reels have stopped. The pop-up only announces
  // it later.
  EXPECT_EQ(settings->level(), 2);
  KoLevelUpAlert& popup = *screen.levelUpAlert;
  // The bar animates for 1 s before the pop-up opens.
  harness.advance(0.9);
  EXPECT_FALSE(popup.active());
  harness.advance(0.2);
  ASSERT_TRUE(popup.active());
  EXPECT_EQ(popup.announcedLevel(), 2);
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return idle(); }));
  harness.advance(2);
  // Taken once the spin has settled, so that a win on the fixture's own strips cannot blur the
  // 5250 expected below.
  const int64_t before = balance();
  harness.click(popup.collectButton->node());
  // The second click and the later Answer() are further tries at the same payment. Neither may add
  // a ledger entry.
  harness.click(popup.collectButton->node());
  harness.advance(1);
  popup.Answer();
  EXPECT_FALSE(popup.active());
  EXPECT_EQ(CountOf(changes, KoCoinReason::LevelUp), 1);
  EXPECT_EQ(LedgerSum(KoCoinReason::LevelUp), 250 * 2 + 4750);
  EXPECT_EQ(balance(), before + 5250);
  EXPECT_EQ(settings->coins(), balance());
}

TEST_F(Flow, AFreeGameTotalIsPaidOnceThroughTheRewardPopUp) {
  Build(WithStrips(FixtureMachineJson(), kLosingStrips, kWinningStrips));
  const int64_t start = balance();
  screen.freeGamePanel->setFreeSpins(2);
  reels().setFreeGame(true);
  ASSERT_TRUE(harness.advanceUntil(20, [&] { return !reels().freeGame(); }));
  // Nothing reached the balance during the free game.
  EXPECT_TRUE(changes.empty());
  // The wins of the free spins gather in the panel instead of the balance: two spins of 60000 make
  // 120000.
  EXPECT_EQ(screen.freeGamePanel->win(), 2 * kWinningSpin);
  KoAlertRewardAnim& popup = *screen.rewardAlert;
  // The total's celebration comes first and pays nothing.
  ASSERT_TRUE(harness.advanceUntil(15, [&] { return popup.active(); }));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(popup.reward(), 2 * kWinningSpin);
  harness.advance(2);
  harness.click(popup.collectButton->node());
  harness.click(popup.collectButton->node());
  harness.advance(1);
  popup.Answer();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].reason, KoCoinReason::Reward);
  EXPECT_EQ(changes[0].amount, 2 * kWinningSpin);
  // No bet is subtracted, because free spins cost nothing.
  EXPECT_EQ(balance(), start + 2 * kWinningSpin);
}

TEST_F(Flow, TheInformationPopUpFreezesASpinAndItsReelSoundUntilClosed) {
  Build();
  harness.click(screen.bottomPanel->spinButton->node());
  const auto predicted = Prediction();
  EXPECT_EQ(harness.sounds().PlayCount("reel_spin"), 1);
  harness.advance(0.8);
  harness.click(*screen.topPanel->node().Find("Info"));
  ASSERT_TRUE(screen.info->active());
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f);
  const auto frozen = Shown();
  // The shown symbols could stay the same while a reel still crept, so the height of one symbol in
  // the last column is compared as well.
  const float y = reels().reels[4]->operator[](0)->node()->localPosition().y;
  // Longer than the 1.65 s the spin still needs, so reels that ignored the time scale would have
  // stopped by now.
  harness.advance(3);
  EXPECT_EQ(Shown(), frozen);
  EXPECT_EQ(reels().reels[4]->operator[](0)->node()->localPosition().y, y);
  EXPECT_FALSE(reels().enable());
  // Bound by reference, so that the search for the Resume call further down also sees what is
  // recorded after this point.
  const auto& calls = harness.sounds().calls();
  const auto paused = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
    return c.kind == platform::HeadlessAudio::Call::Kind::Pause && c.clip == "reel_spin";
  });
  EXPECT_NE(paused, calls.end());

  harness.click(*screen.info->board->Find("Close"));
  harness.advance(0.5);
  EXPECT_FALSE(screen.info->active());
  EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
    return c.kind == platform::HeadlessAudio::Call::Kind::Resume && c.clip == "reel_spin";
  }));
  // 0.8 s of the 2.45 s spin had passed.
  ASSERT_TRUE(harness.advanceUntil(1.8, [&] { return idle(); }));
  // The outcome was fixed when the spin started, and the freeze must not lead to a new draw.
  EXPECT_EQ(Shown(), predicted);
}

TEST_F(Flow, TheBetButtonsAreOffWhileAManualSpinTurnsButNotDuringAutoSpin) {
  Build();
  platform::Button* betPlus = screen.bottomPanel->node().Find("BetPlus")->GetComponent<platform::Button>();
  reels().Spin();
  EXPECT_FALSE(betPlus->interactable());
  // The spin button has to stay on during the spin, since holding it down is how the player asks
  // for auto-spin.
  EXPECT_TRUE(screen.bottomPanel->spinButton->interactable());
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return idle(); }));
  EXPECT_TRUE(betPlus->interactable());
  reels().reelAnimation()->StopAnimatePlayLines();
  reels().SetAutoSpin(true);
  // The machine is busy here just as in the manual spin above, so the bet button is on because of
  // auto-spin and not because the reels are at rest.
  EXPECT_FALSE(reels().enable());
  EXPECT_TRUE(betPlus->interactable());
}

TEST_F(Flow, HoldingTheSpinButtonWhileTheReelsTurnStartsAutoSpinOnceTheSpinResolves) {
  Build(WithStrips(FixtureMachineJson(), kLosingStrips));
  platform::Node& spin = screen.bottomPanel->spinButton->node();
  harness.click(spin);
  harness.advance(0.3);
  harness.pointerDown(spin);
  // Now 1.6 s into a 2.45 s spin: the hold is still being timed, and auto-spin has to wait until
  // the reels have stopped.
  harness.advance(1.3);
  EXPECT_FALSE(reels().autoSpin());
  EXPECT_TRUE(screen.autoSpin->timing());
  ASSERT_TRUE(harness.advanceUntil(2, [&] { return reels().autoSpin(); }));
  // One bet came from the first click, the other from the spin that auto-spin starts as soon as it
  // is switched on.
  EXPECT_EQ(BetsTaken(), 2);
  // The release is a click on a busy machine: no third spin.
  harness.pointerUp(spin);
  EXPECT_EQ(BetsTaken(), 2);
}

TEST_F(Flow, TheBetPanelGivesTheControllerTheEntryReturnOfEveryStep) {
  Build(FixtureMachineJson(), [](KoGameSettings& profile) {
    profile.setLevel(5);
    profile.setBoostedSpins(0);
  });
  const auto& rtp = KoBetLadder::kEntryLevelsRTP;
  EXPECT_FLOAT_EQ(reels().entryRTP, rtp[0]);
  platform::Node& panel = screen.bottomPanel->node();
  // Each pair gives the step expected after the press. From step 0 the panel goes to 1, 2, 2, 1
  // and 2: the third BetPlus finds no higher step and stays where it is.
  const std::vector<std::pair<const char*, size_t>> presses{{"BetPlus", 1}, {"BetPlus", 2}, {"BetPlus", 2},
                                                           {"BetMinus", 1}, {"MaxBet", 2}};
  for (const auto& [button, step] : presses) {
    harness.click(*panel.Find(button));
    EXPECT_FLOAT_EQ(reels().entryRTP, rtp[step]) << button;
  }
  reels().Spin();
  // Spin() takes the entry return of the current step as its target, here that of step 2 after
  // MaxBet.
  EXPECT_FLOAT_EQ(reels().targetRTP(), rtp[2]);
}

TEST_F(Flow, AScatterSwitchesToTheBonusMusicAndTheFreeGameEndSwitchesBack) {
  Build(WithStrips(FixtureMachineJson(), kLosingStrips));
  KoSoundManager& sound = *screen.sound;
  // The event is raised by hand, as the losing strips bring no scatter win of their own.
  reels().ScatterEvent(3, KoSymbolType::SymbolScatter_1);
  EXPECT_EQ(sound.playingMusic(), sound.reelBonusSpinMusic.name());
  screen.freeGamePanel->setFreeSpins(1);
  reels().setFreeGame(true);
  // The music switch asks the machine: bonus music while the free game runs.
  sound.setMusic(false);
  sound.setMusic(true);
  EXPECT_EQ(sound.playingMusic(), sound.reelBonusSpinMusic.name());
  ASSERT_TRUE(harness.advanceUntil(10, [&] { return !reels().freeGame(); }));
  EXPECT_EQ(sound.playingMusic(), sound.reelSpinMusic.name());
}

}  // namespace
}  // namespace reelhall::testing
