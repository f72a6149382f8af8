/*
 * Drives the reward, message, level-up and info pop-ups, the top and free-game panels and the
 * experience effects on the virtual clock, checking labels, balance, ledger and sounds at chosen
 * moments. A typical test builds the screen, triggers something through a method or a click, then
 * advances time past the opening, count or fade in question. Profile and labels are checked
 * separately because the profile changes at once while a label may still be counting. The waits
 * are part of the checks, so changing an animation's length can break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "panels/KoAlertRewardAnim.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoInfo.h"
#include "panels/PanelFixture.h"

namespace reelhall {
namespace {

using testing::PanelFixture;

class PopupTest : public PanelFixture {};

TEST_F(PopupTest, ARewardCountsUpToTheExactAmountAndCollectPaysItOnce) {
  BuildScreen();
  auto& alert = KoAlertRewardAnim::Build(harness.scene(), top->coinPanel, "art/ui/ribbon_title.svg");
  harness.advanceFrames(1);
  const int64_t before = profile->coins();
  alert.AppearWithReward(1500, nullptr);
  EXPECT_EQ(harness.sounds().PlayCount("Win_0"), 1);
  // At 1.0 s the count must still be running and 0.6 s later it must stand on the exact sum, so
  // the two waits bracket its end.
  harness.advance(0.5 + 0.5);
  EXPECT_NE(alert.rewardLabel->text(), "<sprite=0> 1500") << "still counting";
  harness.advance(0.6);
  EXPECT_EQ(alert.rewardLabel->text(), "<sprite=0> 1500");

  harness.click(alert.collectButton->node());
  // The first press pays at once, before the fade ends, so the pop-up is still there to be pressed
  // again; the single ledger entry below shows that the second press added nothing.
  harness.click(alert.collectButton->node());  // a second press while it fades out
  EXPECT_EQ(profile->coins(), before + 1500);
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].reason, KoCoinReason::Reward);
  harness.advance(1.1);
  EXPECT_FALSE(alert.active());
  EXPECT_EQ(coins().text->text(), KoUtilities::FormatNumber(float(before + 1500)));
}

TEST_F(PopupTest, TheBalanceLabelCountsUpWhileTheProfileHoldsTheSumAtOnce) {
  profile->setCoins(100000);
  BuildScreen();
  coins().AddWithAnimation(500, 1.0f);
  EXPECT_EQ(profile->coins(), 100500);
  harness.advance(0.5);
  // Halfway through the one-second count half of the 500 is shown: 100000 + 250 reads $100.25K,
  // though the profile already holds 100500.
  EXPECT_EQ(coins().text->text(), "$100.25K");
  harness.advance(0.6);
  EXPECT_EQ(coins().text->text(), "$100.50K");
  EXPECT_EQ(harness.sounds().PlayCount("slot_coins"), 1);
}

TEST_F(PopupTest, ACreditDuringACountUpLeavesTheLabelOnTheTrueBalance) {
  profile->setCoins(100000);
  BuildScreen();
  coins().AddWithAnimation(500, 1.0f);
  harness.advance(0.3);
  // This credit lands while the label is still on its way to 100500. When the count ends it must
  // not leave that old target on the label, but 100000 + 500 + 2000 = 102500.
  coins().Add(2000, false, KoCoinReason::Win);
  harness.advance(1.0);
  EXPECT_EQ(coins().text->text(), "$102.50K");
}

TEST_F(PopupTest, AMessageShowsItsTextOnTheBoardAtTheScreenCentreWithoutACollectButtonAndClosesByItself) {
  BuildScreen();
  auto& alert = KoAlertRewardAnim::Build(harness.scene(), top->coinPanel, "art/ui/ribbon_title.svg");
  harness.advanceFrames(1);
  bool closed = false;
  alert.AppearWithMessage("MORE SPINS!", 2.5f, [&] { closed = true; });
  harness.advance(KoAlert::kOpeningSeconds + KoAlert::kSlideSeconds);
  EXPECT_EQ(alert.rewardLabel->text(), "MORE SPINS!");
  const platform::Vec2 text = alert.rewardLabel->node().worldCenter();
  const platform::Vec2 centre = harness.scene().worldCenter();
  EXPECT_NEAR(text.x, centre.x, 1);
  EXPECT_NEAR(text.y, centre.y, 1) << "the board slid in with the text on it";
  EXPECT_FALSE(alert.collectButton->node().activeInHierarchy()) << "a notice has nothing to collect";
  harness.advance(0.9);
  EXPECT_TRUE(alert.active());
  // The callback has to arrive within one fade-out and a small margin from here, with no click or
  // Answer() to cause it.
  EXPECT_TRUE(harness.advanceUntil(KoAlert::kFadeOutSeconds + 0.1, [&] { return closed; }));
  EXPECT_FALSE(alert.active());
  EXPECT_TRUE(ledger.empty());
}

TEST_F(PopupTest, AnsweringAMessageAfterARewardPaysNothingAndLeavesItToCloseByItself) {
  BuildScreen();
  auto& alert = KoAlertRewardAnim::Build(harness.scene(), top->coinPanel, "art/ui/ribbon_title.svg");
  harness.advanceFrames(1);
  alert.AppearWithReward(800, nullptr);
  harness.advance(2.0);
  alert.Answer();
  harness.advance(2.0);
  ASSERT_EQ(LedgerSum(), 800);

  // The same pop-up object is reused, so the 800 from the reward before must not still be payable
  // when the message is answered.
  alert.AppearWithMessage("MORE SPINS!", 2.5f, nullptr);
  harness.advance(2.0);
  alert.Answer();
  // Waits a full fade-out, so that a close started by Answer() would have finished and shown up in
  // the next check.
  harness.advance(KoAlert::kFadeOutSeconds);
  EXPECT_TRUE(alert.active()) << "only time closes a notice";
  EXPECT_EQ(LedgerSum(), 800) << "the earlier reward is not paid again";

  // The next reward is a reward again: its button is back and its amount counts up.
  ASSERT_TRUE(harness.advanceUntil(1.0, [&] { return !alert.active(); }));
  // Collecting this one brings the ledger from 800 to 1100, which also proves that the message in
  // between paid nothing.
  alert.AppearWithReward(300, nullptr);
  harness.advance(2.0);
  EXPECT_TRUE(alert.collectButton->node().activeInHierarchy());
  EXPECT_EQ(alert.rewardLabel->text(), "<sprite=0> 300");
  harness.click(alert.collectButton->node());
  EXPECT_EQ(LedgerSum(), 1100);
}

TEST_F(PopupTest, ALevelUpPaysTwoHundredFiftyTimesTheLevelPlusFourThousandSevenHundredFiftyOnCollect) {
  profile->setXp(195);
  BuildScreen();
  // The level-up comes from 195 + 18 = 213: level 1 takes 200 and the remaining 13 carry over into
  // level 2.
  bottom->OnChangeMultipiler(+1);  // step 1 earns 18
  const int64_t before = profile->coins();
  bottom->AddXP();
  EXPECT_EQ(profile->level(), 2);
  EXPECT_FLOAT_EQ(profile->xp(), 13);
  EXPECT_EQ(profile->maxStep(), 1);
  EXPECT_FALSE(levelUp->active()) << "the pop-up waits for the bar";
  EXPECT_TRUE(harness.advanceUntil(1.2, [&] { return levelUp->active(); }));
  EXPECT_EQ(top->xpPanel->levelText->text(), "2");
  EXPECT_EQ(levelUp->level->text(), "2");
  // 250 × 2 + 4750 = 5250, using the level reached, not the one left behind.
  EXPECT_EQ(levelUp->reward(), 5250);
  EXPECT_EQ(harness.sounds().PlayCount("levelup"), 1);
  EXPECT_EQ(profile->coins(), before) << "nothing is paid before collect";

  harness.advance(2.0);
  levelUp->Answer();
  EXPECT_EQ(profile->coins(), before + 5250);
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].reason, KoCoinReason::LevelUp);
}

TEST_F(PopupTest, TwoLevelsAtOnceGiveOnePopUpForTheLastLevel) {
  BuildScreen();
  top->AddXPValue(700);
  EXPECT_EQ(profile->level(), 3);
  EXPECT_FLOAT_EQ(profile->xp(), 100);
  EXPECT_TRUE(harness.advanceUntil(1.2, [&] { return levelUp->active(); }));
  // The reward is that of level 3 alone, 250 × 3 + 4750 = 5500; the 5250 for passing level 2 is
  // not added.
  EXPECT_EQ(levelUp->reward(), 5500);
  EXPECT_EQ(harness.sounds().PlayCount("levelup"), 1);
}

TEST_F(PopupTest, EarnedExperienceFliesFromTheBetToTheLevelStarAndIsGoneThere) {
  BuildScreen();
  bottom->AddXP();
  platform::Node* flight = top->xpPanel->node().Find("ExperienceParticle");
  ASSERT_NE(flight, nullptr);
  // The node is destroyed on arrival, which would leave the plain pointer dangling, so the final
  // check asks this reference instead.
  const platform::NodeRef ref = flight->ref();
  const platform::Vec2 star = top->xpPanel->icon->worldPosition();
  EXPECT_LT(platform::Distance(flight->worldPosition(), bottom->betLabel->node().worldPosition()), 1.0f);
  const float way = platform::Distance(flight->worldPosition(), star);
  // The flight ends at 0.9 × 0.8 = 0.72 s, so at 0.71 s the effect must be within 2% of its whole
  // way from the star. Another 0.1 s passes the effect's 0.8 s, and the node must be gone.
  harness.advance(0.71);  // just before the end of its flight (0.9 of the effect's 0.8 s)
  EXPECT_LT(platform::Distance(flight->worldPosition(), star), 0.02f * way);
  harness.advance(0.1);
  EXPECT_FALSE(ref.alive());
}

TEST_F(PopupTest, TheStarsBurstFromTheFirstStarToTheirOwnPlaces) {
  BuildScreen();
  platform::Node& stars = *levelUp->title->Find("Stars");
  // Read before Appear(), which moves the star onto the first one; afterwards its own place could
  // no longer be read from the node.
  const platform::Vec2 home = stars.GetChild(3).anchoredPosition();
  levelUp->Appear(4, nullptr);
  EXPECT_EQ(stars.GetChild(3).anchoredPosition(), stars.GetChild(0).anchoredPosition());
  EXPECT_EQ(stars.GetChild(3).GetComponent<platform::Image>()->alpha(), 0);
  harness.advance(0.5 + 1.1);
  EXPECT_NEAR(stars.GetChild(3).anchoredPosition().x, home.x, 0.01f);
  EXPECT_NEAR(stars.GetChild(3).anchoredPosition().y, home.y, 0.01f);
  EXPECT_EQ(stars.GetChild(3).GetComponent<platform::Image>()->alpha(), 1);
}

TEST_F(PopupTest, TheExperienceBarShowsTheFillInPercent) {
  profile->setXp(150);
  BuildScreen();
  bottom->OnChangeMultipiler(+1);
  bottom->AddXP();
  harness.advance(1.1);
  EXPECT_FLOAT_EQ(profile->xp(), 168);
  // 150 + 18 = 168 of the 200 that level 1 takes is 84.0%, short of a level-up.
  EXPECT_EQ(top->xpPanel->percentText->text(), "84.0%");
  EXPECT_FALSE(levelUp->active());
}

TEST_F(PopupTest, TheInfoPopUpFreezesTheMachineAndRestoresItOnClose) {
  BuildScreen();
  auto& info = KoInfo::Build<KoLFInfo>(harness.scene());
  // The cast holds because BuildScreen builds the top panel as a KoLFTopPanel.
  auto* lfTop = static_cast<KoLFTopPanel*>(top);
  lfTop->info = &info;
  harness.advanceFrames(1);
  // The looping reel sound must be running before the pop-up opens, or there would be nothing to
  // pause and resume.
  sounds->Play("reel_spin");
  Sound* spin = nullptr;
  sounds->ClipForName("reel_spin", [&](Sound& s) { spin = &s; });

  lfTop->OnInfo();
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f);
  EXPECT_TRUE(spin->source->paused());
  harness.advance(0.5);
  EXPECT_FLOAT_EQ(info.board->localScale().x, 1.0f) << "the pop-up moves on unscaled time";
  EXPECT_FLOAT_EQ(info.node().GetComponent<platform::Image>()->alpha(), 0.75f);

  harness.click(*info.board->Find("Close"));
  // The click only starts the fade: time scale and sound come back when it ends, so the machine
  // cannot move behind a pop-up that is still visible.
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f) << "frozen until the fade ends";
  harness.advance(0.5);
  EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(spin->source->paused());
  EXPECT_TRUE(spin->isPlaying());
  EXPECT_FALSE(info.active());
}

TEST_F(PopupTest, TheTopPanelOpensTheStoreAndLeavesForTheLobbyOnlyWhenTheMachineIsIdle) {
  // One object plays both roles, so the store count and the lobby scenes can be checked side by
  // side.
  struct Opener : IStoreOpener, ILobbyOpener {
    int stores = 0;
    std::vector<std::string> scenes;
    void OpenStore() override { ++stores; }
    void OpenLobby(const std::string& scene) override { scenes.push_back(scene); }
  } opener;
  BuildScreen();
  top->store = &opener;
  top->lobby = &opener;
  harness.click(*top->node().Find("Store"));
  EXPECT_EQ(opener.stores, 1);

  auto& reels = harness.scene().AddChild("Reels").AddComponent<KoReels>();
  harness.advanceFrames(1);
  sounds->Play("reel_spin");
  reels.setEnable(false);  // reels turning
  top->OnLobby("GameLobby");
  EXPECT_TRUE(opener.scenes.empty()) << "a busy machine stays";
  // With the reels gone nothing keeps the machine busy. The frame after this lets the removal take
  // effect before the lobby button is clicked.
  reels.node().Destroy();
  harness.advanceFrames(1);
  harness.click(*top->node().Find("Lobby"));
  ASSERT_EQ(opener.scenes.size(), 1u);
  EXPECT_EQ(opener.scenes[0], "GameLobby");
  Sound* spin = nullptr;
  sounds->ClipForName("reel_spin", [&](Sound& s) { spin = &s; });
  // Leaving for the lobby also stops the reel sound, which was started above and would otherwise
  // keep looping.
  EXPECT_FALSE(spin->isPlaying());
}

TEST_F(PopupTest, TheFreeGamePanelCountsWithoutTouchingTheBalance) {
  BuildScreen();
  auto& panel = KoFreeGamePanel::Build(harness.scene());
  harness.advanceFrames(1);
  EXPECT_FALSE(panel.freeSpinNode->activeSelf());
  panel.setFreeSpins(10);
  EXPECT_TRUE(panel.freeSpinNode->activeSelf());
  EXPECT_EQ(panel.freeSpinsLabel->text(), "10");
  // Wins add up in the panel itself, 1200 + 300 = 1500, and the label shows plain digits with no
  // suffix. The empty ledger shows that no coins were paid.
  panel.AddWin(1200);
  panel.AddWin(300);
  EXPECT_EQ(panel.win(), 1500);
  EXPECT_EQ(panel.winLabel->text(), "1500");
  EXPECT_TRUE(ledger.empty());
}

// The plate's inner rim (art/*/free_game_plate.svg) stands 14 units in from its ends.
constexpr float kPlateRim = 14;

TEST_F(PopupTest, AWinTooWideForItsColumnShrinksAndStaysInsideThePlatesRim) {
  BuildScreen();
  auto& panel = KoFreeGamePanel::Build(harness.scene());
  panel.setFreeSpins(10);
  // Twelve digits do not fit the column at the normal font size, which forces the label to shrink.
  panel.setWin(123456789012);
  harness.advanceFrames(1);
  EXPECT_LT(panel.winLabel->fittedFontSize(), panel.winLabel->fontSize());
  // Positions are measured from the plate's centre, so the limit is half its width less the rim. A
  // figure's outer edge is its distance from the centre plus half its own width, and the absolute
  // value lets one check serve both sides.
  const float inner = panel.freeSpinNode->size().x / 2 - kPlateRim;
  for (platform::Text* figure : {panel.freeSpinsLabel, panel.winLabel}) {
    const platform::Node& n = figure->node();
    EXPECT_LE(std::abs(n.anchoredPosition().x) + n.size().x / 2, inner) << n.name();
  }
}

}  // namespace
}  // namespace reelhall
