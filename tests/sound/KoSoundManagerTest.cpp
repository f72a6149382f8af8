/*
 * Checks how the sound manager plays effects and reel music, fades the music, and obeys the
 * player's sound and music settings. The fixture starts a profile, registers silent clips and puts
 * a manager with named sounds into a headless scene. Tests then call the manager and look either
 * at the state of the sources or at the list of calls that the headless audio recorded. Fades
 * advance with the harness clock, so a test chooses exactly how far one has come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/headless/Harness.h"
#include "sound/KoSoundManager.h"
#include "state/ProfileFixture.h"

namespace reelhall {
namespace {

using platform::HeadlessAudio;

// A screen with a sound manager over short silent clips, and a profile in a folder of its own.
class SoundManagerTest : public testing::ProfileFixture {
 protected:
  SoundManagerTest() {
    for (const char* name : {"reelSpinMusic", "reelBonusSpinMusic", "reel_spin", "reel_stop", "move", "Win_1"}) {
      harness.engine().audio().RegisterClip(name, platform::SoundBuffer{std::vector<int16_t>(2 * 4410), 2});
    }
    // The manager is filled while its node is still outside the scene. The frame after AddChild is
    // part of the setup: tests rely on every listed sound having its source by then.
    auto holder = std::make_unique<platform::Node>("Sounds");
    manager = &holder->AddComponent<KoSoundManager>();
    manager->reelSpinMusic = Make("reelSpinMusic", true);
    manager->reelBonusSpinMusic = Make("reelBonusSpinMusic", true);
    for (const char* name : {"reel_spin", "reel_stop", "move", "Win_1"}) {
      manager->sounds.push_back(Make(name, std::string(name) == "reel_spin"));
    }
    harness.scene().AddChild(std::move(holder));
    harness.advanceFrames(1);
  }

  static Sound Make(const char* name, bool loop) {
    Sound sound;
    sound.clip = name;
    sound.loop = loop;
    return sound;
  }

  // Counts recorded calls of one kind for one clip, which shows that a call reached the audio even
  // where the resulting state would look the same.
  int Calls(HeadlessAudio::Call::Kind kind, const std::string& clip) {
    int n = 0;
    for (const auto& call : harness.sounds().calls()) n += call.kind == kind && call.clip == clip ? 1 : 0;
    return n;
  }
  // Returns null if no sound has the name, because the callback that sets the pointer then does
  // not run.
  Sound* Effect(const std::string& name) {
    Sound* found = nullptr;
    manager->ClipForName(name, [&](Sound& s) { found = &s; });
    return found;
  }

  // Declared before the harness, so the profile is destroyed after the scene and its manager.
  std::unique_ptr<KoGameSettings> profile = StartProfile();
  platform::Harness harness;
  KoSoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, TheNewestManagerIsTheInstanceAndEverySoundHasASource) {
  EXPECT_EQ(KoSoundManager::instance(), manager);
  EXPECT_NE(manager->reelSpinMusic.source, nullptr);
  EXPECT_NE(manager->reelBonusSpinMusic.source, nullptr);
  for (const Sound& s : manager->sounds) EXPECT_NE(s.source, nullptr) << s.name();
}

TEST_F(SoundManagerTest, WhenANewerScreensManagerGoesThisOneIsTheInstanceAgain) {
  platform::Node& newerScreen = harness.scene().AddChild("NewerScreenSounds");
  KoSoundManager& newer = newerScreen.AddComponent<KoSoundManager>();
  EXPECT_EQ(KoSoundManager::instance(), &newer);
  newerScreen.Destroy();
  harness.advanceFrames(1);
  EXPECT_EQ(KoSoundManager::instance(), manager);
}

TEST_F(SoundManagerTest, EffectsPlayByNameAndAMissingNameIsIgnored) {
  manager->Play("reel_stop");
  manager->Play("no_such_effect");
  manager->Stop("no_such_effect");
  // Tap() is a shortcut for the effect named "move".
  manager->Tap();
  EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), 1);
  EXPECT_EQ(harness.sounds().PlayCount("move"), 1);
  EXPECT_EQ(harness.sounds().PlayCount("no_such_effect"), 0);
}

TEST_F(SoundManagerTest, WithSoundOffEffectsAreSilentButStopAndPauseStillAct) {
  // The loop is started while sound is still on, so that there is something to pause and stop once
  // the setting is off.
  manager->Play("reel_spin");
  manager->setSound(false);
  manager->Play("reel_stop");
  manager->Tap();
  EXPECT_EQ(harness.sounds().PlayCount("reel_stop"), 0);
  EXPECT_EQ(harness.sounds().PlayCount("move"), 0);

  manager->PauseAll(true);
  EXPECT_EQ(Calls(HeadlessAudio::Call::Kind::Pause, "reel_spin"), 1);
  manager->Stop("reel_spin");
  EXPECT_FALSE(Effect("reel_spin")->isPlaying());
}

// The reel music plays alongside to show that it is left alone. Resuming clears the pause on the
// same source, and the loop counts as playing again.
TEST_F(SoundManagerTest, PauseAllPausesAndResumesOnlyTheReelSpinLoop) {
  manager->Play("reel_spin");
  manager->PlayReelSpinMusic();
  manager->PauseAll(true);
  EXPECT_TRUE(Effect("reel_spin")->source->paused());
  EXPECT_FALSE(manager->reelSpinMusic.source->paused());
  manager->PauseAll(false);
  EXPECT_FALSE(Effect("reel_spin")->source->paused());
  EXPECT_TRUE(Effect("reel_spin")->isPlaying());
}

TEST_F(SoundManagerTest, OnlyTheFirstOfTwoSoundsWithOneNameIsEverPlayed) {
  manager->sounds.push_back(Make("reel_stop", false));
  // This sound joins after the setup frame, so it is given a source by hand. Without one, the
  // check that it stays silent would prove nothing.
  manager->sounds.back().AddSource(manager->node().AddComponent<platform::AudioSource>());
  manager->Play("reel_stop");
  // Index 1 is the reel_stop added by the fixture, and the duplicate sits at the end of the list.
  EXPECT_TRUE(manager->sounds[1].isPlaying());
  EXPECT_FALSE(manager->sounds.back().isPlaying());
}

TEST_F(SoundManagerTest, ReelMusicsReplaceEachOther) {
  manager->PlayReelSpinMusic();
  EXPECT_TRUE(manager->reelSpinMusic.isPlaying());
  EXPECT_EQ(manager->playingMusic(), "reelSpinMusic");
  manager->PlayReelBonusSpinMusic();
  EXPECT_FALSE(manager->reelSpinMusic.isPlaying());
  EXPECT_TRUE(manager->reelBonusSpinMusic.isPlaying());
  EXPECT_EQ(manager->playingMusic(), "reelBonusSpinMusic");
}

// The volume falls in a straight line: after 1.5 of 3 seconds it is 1 - 1.5/3 = 0.5. The waits of
// 3.1 s and 2.1 s run slightly past the ends, where the volume has to be exactly 0 and 1.
TEST_F(SoundManagerTest, FadeOutReachesSilenceInThreeSecondsAndFadeInComesBackInTwo) {
  manager->PlayReelSpinMusic();
  manager->FadeOutReelSpinMusic();
  harness.advance(1.5);
  EXPECT_NEAR(manager->reelSpinMusic.source->volume(), 0.5f, 0.02f);
  harness.advance(1.6);
  EXPECT_EQ(manager->reelSpinMusic.source->volume(), 0.0f);
  EXPECT_TRUE(manager->reelSpinMusic.isPlaying()) << "a faded-out music keeps playing silently";

  manager->FadeInReelSpinMusic();
  harness.advance(2.1);
  EXPECT_EQ(manager->reelSpinMusic.source->volume(), 1.0f);
}

// Starting a fade ends the one in progress, whichever music it belongs to. The first music stops
// near 0.5 and is still there 3 s later, while the second has gone from 0 to full volume in 2 s.
TEST_F(SoundManagerTest, AFadeOfOneMusicFreezesTheFadeOfTheOtherWhereItIs) {
  manager->PlayReelSpinMusic();
  manager->FadeOutReelSpinMusic();
  harness.advance(1.5);
  manager->reelBonusSpinMusic.source->setVolume(0);
  manager->FadeInReelBonusSpinMusic();
  const float frozen = manager->reelSpinMusic.source->volume();
  harness.advance(3);
  EXPECT_EQ(manager->reelSpinMusic.source->volume(), frozen);
  EXPECT_GT(frozen, 0.3f);
  EXPECT_EQ(manager->reelBonusSpinMusic.source->volume(), 1.0f);
}

TEST_F(SoundManagerTest, WithMusicOffReelMusicCallsDoNothingAndAFadeKeepsItsVolume) {
  manager->PlayReelSpinMusic();
  manager->FadeOutReelSpinMusic();
  harness.advance(1.5);
  // Writing the field directly leaves the music playing, which setMusic(false) would have stopped.
  profile->data->music = false;  // switched off without the switch's own stop, as a fade is running
  const float volume = manager->reelSpinMusic.source->volume();
  manager->FadeInReelSpinMusic();
  manager->PlayReelBonusSpinMusic();
  harness.advance(0.5);
  EXPECT_EQ(harness.sounds().PlayCount("reelBonusSpinMusic"), 0);
  // The fade-out goes on from about 0.5 towards 0.33 in this half second. A fade-in would have
  // raised the volume instead.
  EXPECT_LT(manager->reelSpinMusic.source->volume(), volume) << "the fade-in did not take over the fade-out";
}

TEST_F(SoundManagerTest, TheMusicSwitchStopsTheMusicAndStartsTheOneTheMachineNeeds) {
  struct Case {
    bool inBonus;
    const char* expected;
  };
  for (const Case& c : {Case{false, "reelSpinMusic"}, Case{true, "reelBonusSpinMusic"}}) {
    SCOPED_TRACE(c.expected);
    // The manager asks this callback which music to start when the switch goes back on. It refers
    // to c, so it is good for this pass of the loop only.
    manager->machineInBonus = [&c] { return c.inBonus; };
    manager->PlayReelSpinMusic();
    manager->setMusic(false);
    EXPECT_FALSE(manager->reelSpinMusic.isPlaying());
    EXPECT_FALSE(manager->reelBonusSpinMusic.isPlaying());
    manager->setMusic(true);
    EXPECT_EQ(manager->playingMusic(), c.expected);
    EXPECT_EQ(c.inBonus ? manager->reelBonusSpinMusic.isPlaying() : manager->reelSpinMusic.isPlaying(), true);
  }
}

// The fixture sets no machineInBonus, so switching music on has no machine to ask and starts
// neither track, but the profile still records the setting.
TEST_F(SoundManagerTest, WithoutAMachineTheMusicSwitchOnlyChangesTheSetting) {
  manager->setMusic(false);
  manager->setMusic(true);
  EXPECT_TRUE(profile->music());
  EXPECT_EQ(harness.sounds().PlayCount("reelSpinMusic"), 0);
  EXPECT_EQ(harness.sounds().PlayCount("reelBonusSpinMusic"), 0);
}

TEST(SoundManagerDefaults, TheDefaultManagerHoldsEverySynthesisedEffect) {
  platform::Harness harness;
  KoSoundManager& manager = KoSoundManager::AddDefault(harness.scene().AddChild("Sounds"));
  EXPECT_EQ(manager.reelSpinMusic.name(), "reelSpinMusic");
  EXPECT_TRUE(manager.reelSpinMusic.loop);
  bool found = false;
  // The effect has to be a loop and already own a source. No frame is run after AddDefault, so the
  // source has to be there as soon as it returns.
  manager.ClipForName("reel_spin", [&](Sound& s) { found = s.loop && s.source; });
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace reelhall
