/*
 * Drives the settings menu, the full settings panel and the social dialog through clicks, key
 * presses and direct handler calls, then checks the effects on the profile, the saved file, the
 * time scale and the sounds. SettingsPanelTest::Build() sets up the screen and has to run first in
 * each of its tests, since the helpers reach through pointers it fills. Panel and dialog both stop
 * the game's time, so several tests follow how one hands it back to the other. KoSliderGroup is
 * tested apart, on a bare harness.
 */
#include <gtest/gtest.h>

#include <memory>

#include "panels/PanelFixture.h"
#include "platform/Audio.h"
#include "platform/Slider.h"
#include "settings/KoMenuToggle.h"
#include "settings/KoSettingsMenu.h"
#include "settings/KoSettingsPanel.h"
#include "settings/KoSettingsPanelSmall.h"
#include "settings/KoSettingsPorts.h"
#include "settings/KoSliderGroup.h"
#include "social/KoDesktopSocial.h"
#include "platform/Preferences.h"
#include "social/KoFacebookManager.h"
#include "social/KoNameField.h"
#include "social/KoSocialDialog.h"

namespace reelhall {
namespace {

// A machine's panels with the settings button on the top bar and the desktop's social network
// kept for the run, as the screen builders put them together.
class SettingsPanelTest : public testing::PanelFixture {
 protected:
  // Counts the calls, so a test can tell one tap from a doubled one.
  struct Rating : IKoRating {
    int rated = 0;
    void Rate() override { ++rated; }
  };
  struct Restorer : IKoPurchaseRestorer {
    int restored = 0;
    void RestorePurchases() override { ++restored; }
  };

  // Called by each test rather than from a set-up hook, because one test has to register a sound
  // clip beforehand. The social pointer is taken before the node is moved into the scene and stays
  // good, as the move hands over ownership without relocating the node. The support address
  // contains a space on purpose: the mail test checks that it gets escaped.
  void Build() {
    auto socialNode = std::make_unique<platform::Node>("Social");
    socialNode->StretchToParent();
    social = &socialNode->AddComponent<KoDesktopSocial>();
    socialNode->AddComponent<KoFacebookManager>(*social);
    harness.engine().sceneRoot().AddChild(std::move(socialNode));
    BuildScreen();
    menu = AddSettingsMenu(top->node(), {497, 0}, harness.scene(), {402, 140},
                           {.coinPanel = top->coinPanel, .restorer = &restorer, .rating = &rating,
                            .supportEmail = "help desk@reelhall.example"});
    harness.advanceFrames(2);
  }

  // Finds a button by its path under the panel's board. The path must lead to a node with a
  // Button, as the result is dereferenced at once; the EXPECT puts a wrong path into the test
  // output. An ASSERT would not compile here, because the function returns a value.
  platform::Button& Button(const char* path) {
    platform::Node* n = menu.panel->board->Find(path);
    EXPECT_NE(n, nullptr) << path;
    return *n->GetComponent<platform::Button>();
  }
  KoSocialDialog& Dialog() { return *social->dialog(); }
  // Half a second covers the opening movement, after which the board stands at full scale and its
  // buttons can be clicked where they rest.
  void OpenPanel() {
    menu.panel->Appear();
    harness.advance(0.5);
  }
  // Needs the panel open, since it clicks the panel's own button. The dialog's first button
  // confirms and its last one cancels.
  void LogIn() {
    harness.click(Button("Content/Login/Button").node());
    harness.click(Dialog().buttons().front()->node());
  }

  // Not owned: the component belongs to the Social node in the scene root. Null until Build().
  KoDesktopSocial* social = nullptr;
  KoSettingsMenu menu;
  Rating rating;
  Restorer restorer;
};

TEST_F(SettingsPanelTest, InvitesToThreeFriendsCreditThreeThousandOnceAndACancelCreditsNothing) {
  Build();
  OpenPanel();
  auto* invite = menu.panel->fbInvite;
  EXPECT_FALSE(invite->interactable()) << "no invite before a log-in";
  // Calls the handler directly, past the disabled button, so the handler itself must refuse when
  // nobody is logged in.
  menu.panel->OnFacebookInvite();
  EXPECT_FALSE(Dialog().open()) << "an invite while logged out does nothing";

  LogIn();
  ASSERT_TRUE(KoFacebookManager::instance()->isLoggedIn());
  EXPECT_EQ(KoFacebookManager::instance()->accessToken, "desktop-" + KoDesktopSocial::AccountName());
  EXPECT_TRUE(invite->interactable());
  EXPECT_FLOAT_EQ(invite->alpha(), 1.0f);

  const int64_t before = profile->coins();
  harness.click(Button("Content/Invite/Button").node());
  ASSERT_TRUE(Dialog().open());
  EXPECT_EQ(Dialog().titleLabel->text(), "Invite Friend");
  EXPECT_EQ(Dialog().textLabel->text(), "Hi, Try this Game");
  EXPECT_EQ(social->inviteCount(), 3);
  harness.click(Dialog().buttons().back()->node());  // cancel
  EXPECT_EQ(profile->coins(), before);

  harness.click(Button("Content/Invite/Button").node());
  harness.click(Dialog().buttons().front()->node());  // send to three
  // The dialog has closed, so this press must not send again; a second credit would show as 6000
  // coins and two ledger entries.
  harness.click(Dialog().buttons().front()->node());  // a second press on a closed dialog
  EXPECT_EQ(profile->coins(), before + 3000);
  // An ASSERT, because the lines after it index the first entry.
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].amount, 3000);
  EXPECT_EQ(ledger[0].reason, KoCoinReason::Invite);

  harness.click(Button("Content/Logout").node());
  EXPECT_FALSE(invite->interactable());
  EXPECT_FLOAT_EQ(invite->alpha(), 0.0f);
}

TEST_F(SettingsPanelTest, TheVolumeSliderSavesAndAppliesAtOnceAndReopeningShowsIt) {
  Build();
  OpenPanel();
  platform::Slider& slider = *menu.panel->volumeSlider();
  // Works out the slider's left end from its centre and width, then presses a quarter of the way
  // along. On a slider 200 wide the left end is 100 left of the centre and the press lands 50 left
  // of it, giving 0.25.
  const platform::Vec2 left = slider.node().worldCenter() - platform::Vec2{slider.node().sizeDelta().x / 2, 0};
  harness.pointerDownAt(left + platform::Vec2{slider.node().sizeDelta().x * 0.25f, 0});
  harness.pointerUpAt(left + platform::Vec2{slider.node().sizeDelta().x * 0.25f, 0});
  EXPECT_NEAR(harness.sounds().masterVolume(), 0.25f, 0.01f);
  EXPECT_NEAR(OnDisk().volume, 0.25f, 0.01f);

  menu.panel->OnClose();
  harness.advance(0.5);
  slider.setValue(1);  // changed behind the panel's back
  // Set after the slider, so 0.6 is the last volume stored. Reopening has to read it from the
  // profile; a panel that trusted its slider would still show 1.
  profile->setVolume(0.6f);
  OpenPanel();
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
}

TEST_F(SettingsPanelTest, SoundAndMusicSwitchesSaveAtOnce) {
  Build();
  OpenPanel();
  menu.panel->soundToggle()->setIsOn(false);
  menu.panel->musicToggle()->setIsOn(false);
  EXPECT_FALSE(OnDisk().sound);
  EXPECT_FALSE(OnDisk().music);
  // Taken after both switches have saved, so the repeated call with the value already stored must
  // leave the count as it is.
  const int writes = storage.writes;
  menu.panel->OnSound(false);
  EXPECT_EQ(storage.writes, writes) << "an unchanged sound setting is not written again";
}

TEST_F(SettingsPanelTest, TimeStandsStillWhileTheFullPanelIsOpenAndRunsAgainAfter) {
  Build();
  sounds->Play("reel_spin");
  Sound* spin = nullptr;
  // Keeps a pointer to the playing sound, so the same source can be checked while the panel is
  // open and after it has closed.
  sounds->ClipForName("reel_spin", [&](Sound& s) { spin = &s; });
  menu.panel->Appear();
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f);
  EXPECT_TRUE(spin->source->paused());
  harness.advance(0.5);
  EXPECT_FLOAT_EQ(menu.panel->board->localScale().x, 1.0f) << "the board moves on unscaled time";

  // A log-in dialog over the open panel hands the game back still stopped.
  LogIn();
  // The dialog must restore the time scale it found, here 0, and not simply set it to 1; otherwise
  // the reels would run behind the open panel.
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f);

  harness.click(*menu.panel->board->Find("Close"));
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f) << "stopped until the fade ends";
  harness.advance(0.5);
  EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(spin->source->paused());
  EXPECT_FALSE(menu.panel->active());
}

TEST_F(SettingsPanelTest, TheLogInTakesTheTypedNameAndKeepsItAcrossRuns) {
  Build();
  menu.panel->OnFacebookLogin();
  KoNameField& field = *social->nameField();
  EXPECT_EQ(field.value(), KoDesktopSocial::AccountName()) << "the account's name to start with";
  for (size_t i = 0; i < KoDesktopSocial::AccountName().size(); ++i) harness.pressKey(platform::Key::Backspace);
  harness.pressKey(platform::Key::Backspace);  // on an empty field
  // The ë and the space are dropped, which leaves ZoMill; the next text loses its two slashes and
  // adds er..x.
  harness.typeText("Zoë Mill");
  harness.typeText("er/../x");
  EXPECT_EQ(field.value(), "ZoMiller..x") << "only letters, digits and -_. are kept";
  EXPECT_EQ(field.label->text(), "ZoMiller..x|");
  harness.typeText(std::string(40, 'a'));
  EXPECT_EQ(field.value().size(), KoNameField::kMaxLength);
  // Takes the filled field back to the 11 characters of ZoMiller..x. That works for a limit of 11
  // + 13 = 24, so a change of kMaxLength needs a new count here.
  for (int i = 0; i < 13; ++i) harness.pressKey(platform::Key::Backspace);
  harness.click(Dialog().buttons().front()->node());
  EXPECT_EQ(KoFacebookManager::instance()->accessToken, "desktop-ZoMiller..x");
  EXPECT_EQ(harness.engine().preferences().GetString(KoDesktopSocial::kUserKey), "ZoMiller..x");
  harness.typeText("more");
  EXPECT_EQ(field.value(), "ZoMiller..x") << "a closed dialog takes no typing";

  // The next run finds the player logged in; its dialog offers the kept name.
  platform::Preferences saved(platform::Preferences::DefaultFile());
  // Read by a second Preferences object from the default file, which shows that the name reached
  // the disk and not just the engine's own copy.
  EXPECT_EQ(saved.GetString(KoDesktopSocial::kUserKey), "ZoMiller..x");
  menu.panel->OnFacebookLogout();
  EXPECT_FALSE(KoFacebookManager::instance()->isLoggedIn());
  // Loads the file once more, because the object above was read before the log-out.
  EXPECT_EQ(platform::Preferences(platform::Preferences::DefaultFile()).GetString(KoDesktopSocial::kUserKey), "");
}

TEST_F(SettingsPanelTest, TheSocialDialogStopsTheGameWhileItCoversIt) {
  Build();
  menu.panel->OnFacebookLogin();
  EXPECT_EQ(harness.engine().time().timeScale(), 0.0f);
  Dialog().Dismiss();  // what Esc does: the last button, cancel
  EXPECT_FALSE(Dialog().open());
  // No panel is open underneath this time, so the scale the dialog gives back is 1.
  EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(KoFacebookManager::instance()->isLoggedIn());
  EXPECT_FALSE(KoFacebookManager::instance()->accessToken);
}

TEST_F(SettingsPanelTest, ATapOutsideClosesTheMenuAndATapOnItKeepsItOpen) {
  Build();
  platform::Node& button = menu.button->node();
  harness.click(button);
  ASSERT_TRUE(menu.menu->show());
  harness.advance(0.5);
  harness.click(*menu.menu->node().Find("SoundRow"));
  EXPECT_TRUE(menu.menu->show()) << "a tap on the menu itself";
  harness.click(bottom->node());
  EXPECT_FALSE(menu.menu->show());
  // The toggle must go off together with the menu; left on, the next tap would switch it off
  // instead of opening the menu.
  EXPECT_FALSE(button.GetComponent<platform::Toggle>()->isOn());
  harness.advance(0.5);
  EXPECT_FLOAT_EQ(menu.menu->node().localScale().x, 0.0f);

  harness.click(button);
  // Two rules could meet on this click: if a tap outside closed the menu and the toggle then
  // opened it again, show() would be true.
  harness.click(button);  // the button itself closes it again
  EXPECT_FALSE(menu.menu->show());
}

TEST_F(SettingsPanelTest, TheMenuMailsSupportAndThePanelRatesAndRestores) {
  Build();
  harness.click(menu.button->node());
  harness.advance(0.5);
  harness.click(*menu.menu->node().Find("Contact"));
  ASSERT_EQ(harness.backend().openedUrls().size(), 1u);
  // The space in the address arrives as %20; the subject is fixed and the body empty.
  EXPECT_EQ(harness.backend().openedUrls()[0], "mailto:help%20desk@reelhall.example?subject=Hi&body=");
  harness.click(*menu.menu->node().Find("Open"));
  EXPECT_TRUE(menu.panel->active());
  harness.advance(0.5);
  harness.click(Button("Content/Rate").node());
  harness.click(Button("Content/Restore").node());
  EXPECT_EQ(rating.rated, 1);
  EXPECT_EQ(restorer.restored, 1);
}

TEST_F(SettingsPanelTest, EveryTappedButtonAndToggleTicksWhileEffectsAreOn) {
  harness.engine().audio().RegisterClip("move", platform::SoundBuffer{std::vector<int16_t>(2 * 441), 2});
  Build();
  Sound tap;
  tap.clip = "move";
  sounds->sounds.push_back(tap);
  // The Sound was added by hand without a source, so it gets one here before the first tap can
  // play it.
  sounds->ClipForName("move", [&](Sound& s) { s.AddSource(sounds->node().AddComponent<platform::AudioSource>()); });
  OpenPanel();
  harness.click(Button("Content/Restore").node());
  harness.click(*menu.panel->board->Find(KoSettingsPanel::kMusicToggle));  // off
  // Two taps so far, Restore and the music switch. OpenPanel() calls Appear() directly and adds
  // none, and turning the music off does not silence effects.
  EXPECT_EQ(harness.sounds().PlayCount("move"), 2);
  // The switch takes effect before the tick would sound, so the count stays at 2 for this tap and
  // the next.
  harness.click(*menu.panel->board->Find(KoSettingsPanel::kSoundToggle));  // effects off: this tap is silent
  harness.click(Button("Content/Rate").node());
  EXPECT_EQ(harness.sounds().PlayCount("move"), 2);
}

TEST(KoSliderGroup, MovingOneSliderMovesTheOthersTheOtherWayOnce) {
  platform::Harness harness;
  auto& root = harness.scene();
  std::vector<platform::Slider*> sliders;
  for (const char* name : {"A", "B", "C"}) {
    platform::Node& n = root.AddChild(name);
    n.setSizeDelta({100, 20});
    sliders.push_back(&n.AddComponent<platform::Slider>());
    sliders.back()->setValue(0.5f);
  }
  auto& group = root.AddComponent<KoSliderGroup>();
  group.sliders = sliders;
  // Matches the value the sliders were given above, so the group starts level and the first move
  // is the only change it sees.
  group.startValue = 0.5f;
  harness.advanceFrames(1);
  sliders[0]->setValue(0.7f);
  EXPECT_FLOAT_EQ(sliders[0]->value(), 0.7f) << "the first slider is never adjusted";
  EXPECT_NEAR(sliders[1]->value(), 0.3f, 1e-5);
  EXPECT_NEAR(sliders[2]->value(), 0.3f, 1e-5);
  EXPECT_NEAR(group.startValue, 0.7f, 1e-5);
}

}  // namespace
}  // namespace reelhall
