/*
 * Drives an opened machine with key presses and simulated time, then compares the balance, bet
 * step, auto-spin and pop-ups with what the keys should have done. MachineKeys opens the test
 * machine and gives access to its pop-ups; derived fixtures repeat cases per key or per pop-up.
 * Nothing moves between steps unless the harness is advanced, so each wait is part of the test:
 * too short and a pop-up does not answer yet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "SceneTestSupport.h"
#include "scenes/KoMachineScreen.h"
#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBigWinAlert.h"
#include "panels/KoLevelUpAlert.h"
#include "platform/CanvasGroup.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFReels.h"

namespace reelhall::testing {
namespace {

using platform::Key;

class MachineKeys : public ::testing::Test {
 protected:
  // UseTestMachine has to come before Open, which builds the scene. The highest bet step is set to
  // 5, and the ladder cases below count on it: Up from 5 stays at 5, and M from 1 lands on 5.
  void SetUp() override {
    fixture.UseTestMachine();
    fixture.Open();
    fixture.profile.setMaxStep(5);
  }
  int64_t balance() { return fixture.panel().coins->bank(); }
  bool idle() { return fixture.reels().enable(); }
  void Tap(Key key) {
    fixture.KeyDown(key);
    fixture.KeyUp(key);
  }

  // The farm screen's pop-ups and its mill, reached through the active machine.
  KoLFReels& farm() { return dynamic_cast<KoLFReels&>(fixture.reels()); }
  // The farm pop-ups hang in a chain: the machine holds the start alert, that holds the mill, and
  // the mill holds the win alert. Each accessor dereferences its link unchecked, so they are for
  // use only once the scene is open.
  KoLFBGStartAlert& startAlert() { return *farm().alert; }
  KoLFBonusGame& mill() { return *startAlert().bonusGame; }
  KoLFBSWinAlert& winAlert() { return *mill().alert; }
  // A cast to a reference throws std::bad_cast if the alert is of another type, so a wrong machine
  // ends the test instead of giving a null pointer.
  KoAlertRewardAnim& rewardAlert() { return dynamic_cast<KoAlertRewardAnim&>(*farm().rewardAlert); }
  KoLevelUpAlert& levelUp() {
    return *fixture.harness.scene().FindInDescendants("LevelUpAlert")->GetComponent<KoLevelUpAlert>();
  }
  // The mill as its start pop-up's button opens it.
  void OpenMill() {
    farm().ScatterEvent(4, KoSymbolType::SymbolBonus_1);
    fixture.harness.advance(2);
    fixture.harness.click(startAlert().innerCanvas->node().GetComponentInChildren<platform::Button>()->node());
    fixture.harness.advance(0.5);
  }

  SceneFixture fixture;
};

TEST_F(MachineKeys, SpaceSpinsOnReleaseAndTakesTheBet) {
  const int64_t before = balance();
  const int64_t bet = fixture.panel().totalBet();
  ASSERT_GT(bet, 0);
  fixture.KeyDown(Key::Space);
  // A press alone cannot tell a tap from a hold, so the bet may be taken only on release.
  EXPECT_EQ(balance(), before) << "the press only starts timing the hold";
  fixture.KeyUp(Key::Space);
  EXPECT_FALSE(idle()) << "the reels turn";
  EXPECT_EQ(balance(), before - bet);
  EXPECT_TRUE(fixture.harness.advanceUntil(10, [&] { return idle(); }));
  EXPECT_FALSE(fixture.reels().autoSpin());
}

TEST_F(MachineKeys, HoldingSpaceStartsAutoSpinAndTheNextPressStopsIt) {
  fixture.KeyDown(Key::Space);
  fixture.harness.advance(0.5);
  EXPECT_FALSE(fixture.reels().autoSpin()) << "0.5 s is not a hold yet";
  // Held 0.5 s and then 0.7 s more, 1.2 s in all, so the hold limit must lie between 0.5 s and 1.2
  // s.
  fixture.harness.advance(0.7);
  EXPECT_TRUE(fixture.reels().autoSpin());
  fixture.KeyUp(Key::Space);

  fixture.KeyDown(Key::Space);
  EXPECT_FALSE(fixture.reels().autoSpin()) << "a press during auto-spin stops it at once";
  fixture.KeyUp(Key::Space);
}

TEST_F(MachineKeys, KeyRepeatsOfAHeldSpaceDoNotRestartTheHold) {
  fixture.KeyDown(Key::Space);
  fixture.harness.advance(0.8);
  platform::InputEvent repeat;
  repeat.kind = platform::InputEvent::Kind::KeyDown;
  repeat.key = Key::Space;
  repeat.repeat = true;
  fixture.harness.engine().input().Dispatch(repeat);
  // At this point 0.8 + 0.4 = 1.2 s have passed since the first press but only 0.4 s since the
  // repeat. Had the repeat restarted the hold, auto-spin would still be off, as 0.5 s is too
  // short.
  fixture.harness.advance(0.4);
  EXPECT_TRUE(fixture.reels().autoSpin()) << "the hold counts from the first press";
  fixture.KeyUp(Key::Space);
}

TEST_F(MachineKeys, UpDownAndMMoveTheBetStepWithinTheLadder) {
  struct Case {
    Key key;
    int32_t from;
    int32_t expected;
  };
  // Each key is tried in the middle and at the edge: Down from 3 gives 2, while Down from 0 stays
  // at 0 rather than wrapping or going negative.
  for (const Case& c : {Case{Key::Up, 0, 1}, Case{Key::Up, 5, 5}, Case{Key::Down, 3, 2}, Case{Key::Down, 0, 0},
                        Case{Key::M, 1, 5}}) {
    fixture.panel().setStep(c.from);
    Tap(c.key);
    EXPECT_EQ(fixture.panel().step(), c.expected) << "from step " << c.from;
  }
}

TEST_F(MachineKeys, BetKeysDoNothingWhileTheReelsTurn) {
  Tap(Key::Space);
  ASSERT_FALSE(idle());
  const int32_t step = fixture.panel().step();
  Tap(Key::Up);
  Tap(Key::M);
  EXPECT_EQ(fixture.panel().step(), step);
}

TEST_F(MachineKeys, BetKeysDoNothingDuringAFreeGame) {
  // Step 2 leaves room both ways, so a key that got through would show: Up would give 3, Down 1
  // and M 5.
  fixture.panel().setStep(2);
  fixture.reels().setFreeGame(true);
  fixture.reels().freeGamePanel->setFreeSpins(3);
  for (Key key : {Key::Up, Key::Down, Key::M}) Tap(key);
  EXPECT_EQ(fixture.panel().step(), 2);
}

TEST_F(MachineKeys, EscapeCollectsTheRewardPopUpOnceItsButtonsAreLive) {
  auto& alert = dynamic_cast<KoAlertRewardAnim&>(*fixture.reels().rewardAlert);
  const int64_t before = balance();
  alert.AppearWithReward(500, nullptr);
  fixture.harness.advanceFrames(1);
  ASSERT_TRUE(alert.active());

  // The pop-up is active before its buttons accept input, so the test waits for the inner canvas;
  // an earlier Escape would not test the collecting.
  ASSERT_TRUE(fixture.harness.advanceUntil(5, [&] { return alert.innerCanvas->interactable(); }));
  Tap(Key::Space);
  EXPECT_TRUE(idle()) << "the pop-up covers the machine: Space does not spin under it";
  Tap(Key::Escape);
  EXPECT_TRUE(fixture.harness.advanceUntil(5, [&] { return !alert.active(); }));
  // The balance is read only after two more seconds, not at the moment the pop-up closes.
  fixture.harness.advance(2);
  EXPECT_EQ(balance(), before + 500);
  // A second Escape must not pay again: the balance stays at 500 above the start, not 1000.
  Tap(Key::Escape);  // nothing left to close
  EXPECT_EQ(balance(), before + 500);
}

// Space and Enter click a celebration as the mouse does; neither spins the machine under it.
class CelebrationKeys : public MachineKeys, public ::testing::WithParamInterface<Key> {};

TEST_P(CelebrationKeys, TheFirstPressSkipsTheCountTheSecondClosesTheCelebration) {
  auto& celebration = dynamic_cast<KoBigWinAlert&>(*fixture.reels().winCelebration);
  const int64_t before = balance();
  int closed = 0;
  // The win is 50 times the total bet, large enough that the count is still running after one
  // second. The callback counts closings, so closing twice would fail as well.
  celebration.Celebrate(50 * fixture.panel().totalBet(), fixture.panel().totalBet(), [&] { ++closed; });
  fixture.harness.advance(1.0);
  ASSERT_FALSE(celebration.counted());
  Tap(GetParam());
  EXPECT_TRUE(celebration.counted());
  EXPECT_EQ(celebration.shownAmount(), celebration.win());
  EXPECT_TRUE(celebration.active());
  Tap(GetParam());
  EXPECT_TRUE(fixture.harness.advanceUntil(1, [&] { return !celebration.active(); }));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(balance(), before) << "no spin started under the celebration";
}

INSTANTIATE_TEST_SUITE_P(Keys, CelebrationKeys, ::testing::Values(Key::Space, Key::Enter),
                         [](const auto& info) { return info.param == Key::Space ? "Space" : "Enter"; });

TEST_F(MachineKeys, EscapeClosesTheCelebrationAtOnce) {
  auto& celebration = dynamic_cast<KoBigWinAlert&>(*fixture.reels().winCelebration);
  int closed = 0;
  celebration.Celebrate(50 * fixture.panel().totalBet(), fixture.panel().totalBet(), [&] { ++closed; });
  fixture.harness.advance(1.0);
  // One press is enough here, at the same one-second mark where Space or Enter would only finish
  // the count.
  Tap(Key::Escape);
  EXPECT_TRUE(fixture.harness.advanceUntil(1, [&] { return !celebration.active(); }));
  EXPECT_EQ(closed, 1);
}

// What answering a pop-up left behind.
struct Outcome {
  int64_t coins = 0;  // the balance's change
  bool popUpUp = false;
  bool millUp = false;
  bool freeGame = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it in failure messages in place
// of raw bytes.
void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "{coins " << o.coins << ", pop-up " << o.popUpUp << ", mill " << o.millUp << ", free game " << o.freeGame
       << "}";
}

// Declared ahead because the two types need each other: PopUpCase names the fixture in its
// function type, and the fixture takes PopUpCase as part of its parameter.
class MachineKeysOnPopUps;

struct PopUpCase {
  const char* name;
  // Brings the pop-up up and returns it, so the test can press its button and see whether it
  // closed.
  std::function<KoAlert&(MachineKeysOnPopUps&)> open;
  Outcome answered;  // what its button leaves
};

void PrintTo(const PopUpCase& c, std::ostream* out) { *out << c.name; }

enum class Answer { Button, Escape };

void PrintTo(Answer a, std::ostream* out) { *out << (a == Answer::Button ? "its button" : "Esc"); }

// The accessors are protected in MachineKeys. The using lines make them public here, because the
// lambdas in the case table are not members of the fixture.
class MachineKeysOnPopUps : public MachineKeys, public ::testing::WithParamInterface<std::tuple<PopUpCase, Answer>> {
 public:
  using MachineKeys::farm;
  using MachineKeys::levelUp;
  using MachineKeys::rewardAlert;
  using MachineKeys::startAlert;
  using MachineKeys::winAlert;
};

TEST_P(MachineKeysOnPopUps, EscapeDoesWhatThePopUpsButtonDoes) {
  const auto& [c, answer] = GetParam();
  // Read before the pop-up opens, so the outcome holds all coins gained from opening to answering.
  const int64_t before = balance();
  KoAlert& popUp = c.open(*this);
  fixture.harness.advance(2);
  ASSERT_TRUE(popUp.active());
  if (answer == Answer::Button)
    fixture.harness.click(popUp.innerCanvas->node().GetComponentInChildren<platform::Button>()->node());
  else
    Tap(Key::Escape);
  fixture.harness.advance(1);
  // No case sets popUpUp, so the pop-up itself must be gone in all of them, whichever way it was
  // answered.
  EXPECT_EQ((Outcome{balance() - before, popUp.active(), mill().active(), fixture.reels().freeGame()}), c.answered);
}

// Fields left out of an outcome keep their defaults. {.millUp = true} therefore also demands no
// change in coins, a closed pop-up and no free game.
const std::vector<PopUpCase> kPopUps = {
    {"TheMillStartPopUpStartsTheBonus",
     [](MachineKeysOnPopUps& t) -> KoAlert& {
       t.farm().ScatterEvent(4, KoSymbolType::SymbolBonus_1);
       return t.startAlert();
     },
     {.millUp = true}},
    {"TheFreeSpinWinPopUpStartsTheFreeGames",
     [](MachineKeysOnPopUps& t) -> KoAlert& {
       t.farm().ScatterEvent(3, KoSymbolType::SymbolFreeSpin_S_1);
       return t.winAlert();
     },
     {.freeGame = true}},
    {"TheLevelUpPopUpPaysItsReward",
     [](MachineKeysOnPopUps& t) -> KoAlert& {
       t.levelUp().Appear(2, nullptr);
       return t.levelUp();
     },
     {.coins = 5250}},
    {"TheFreeGameTotalPaysIt",
     [](MachineKeysOnPopUps& t) -> KoAlert& {
       t.rewardAlert().AppearWithReward(500, nullptr);
       return t.rewardAlert();
     },
     {.coins = 500}},
};

// Combine pairs the four pop-ups with both answers, which makes eight tests. Both answers are held
// to the same outcome, and that is how Escape is shown to equal the button.
INSTANTIATE_TEST_SUITE_P(Family, MachineKeysOnPopUps,
                         ::testing::Combine(::testing::ValuesIn(kPopUps),
                                            ::testing::Values(Answer::Button, Answer::Escape)),
                         [](const auto& info) {
                           // The suffix keeps the names unique, which GoogleTest requires, as in
                           // TheFreeGameTotalPaysIt_Escape.
                           const bool button = std::get<Answer>(info.param) == Answer::Button;
                           return std::string(std::get<PopUpCase>(info.param).name) + (button ? "_Button" : "_Escape");
                         });

TEST_F(MachineKeys, SpaceOnTheMillPressesItsOwnStartAndSpinButtonsAndTakesNoBet) {
  const int64_t before = balance();
  farm().ScatterEvent(4, KoSymbolType::SymbolBonus_1);
  fixture.harness.advance(2);
  Tap(Key::Space);
  EXPECT_TRUE(mill().active()) << "Space is the start pop-up's START";
  EXPECT_FALSE(mill().running());
  // The mill is up but not yet running. The half second lets it settle, so that the second Space
  // is taken as its spin and not as part of the first press.
  fixture.harness.advance(0.5);
  Tap(Key::Space);
  EXPECT_TRUE(mill().running()) << "Space is the mill's SPIN";
  EXPECT_EQ(mill().millSpins(), 3);
  EXPECT_EQ(balance(), before) << "the hidden base game took a bet";
  EXPECT_TRUE(idle()) << "the reels behind the mill stand still";
}

TEST_F(MachineKeys, NoKeyReachesTheBetPanelWhileABonusOrAPopUpIsInFront) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  // The lambdas capture the test by reference and open nothing until called, so the cases share
  // one scene and run strictly one after another.
  const std::vector<Case> cases = {
      {"the mill's start pop-up", [&] { farm().ScatterEvent(4, KoSymbolType::SymbolBonus_1); }},
      {"the mill", [&] { mill().Appear({1, 0, 10}); }},
      {"the level-up pop-up", [&] { levelUp().Appear(2, nullptr); }},
      {"the MORE SPINS! notice", [&] { rewardAlert().AppearWithMessage("MORE SPINS!", 2.5f, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the case opens, while the panel is still in front. Step 2 again leaves room for a
    // stray key to show.
    fixture.panel().setStep(2);
    c.open();
    fixture.harness.advance(1.5);
    // Taken after opening, so only coins moved by the keys below count.
    const int64_t before = balance();
    for (Key key : {Key::Up, Key::Down, Key::M}) Tap(key);
    fixture.KeyDown(Key::Space);
    // The same 1.2 s that starts auto-spin on the uncovered machine above.
    fixture.harness.advance(1.2);  // long enough for an auto-spin hold
    fixture.KeyUp(Key::Space);
    EXPECT_EQ(fixture.panel().step(), 2);
    EXPECT_EQ(balance(), before);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(fixture.reels().autoSpin());
    // Whatever is still up goes before the next case.
    for (KoAlert* popUp : std::initializer_list<KoAlert*>{&startAlert(), &levelUp(), &rewardAlert()})
      if (popUp->active()) popUp->Disappear(nullptr);
    // The mill is closed by itself because the start alert's own active state says nothing about
    // it.
    if (mill().active()) mill().Disappear(nullptr);
    // Gives the closing time to finish; otherwise the next case could open under a layer that is
    // still going away.
    fixture.harness.advance(3);
  }
}

}  // namespace
}  // namespace reelhall::testing
