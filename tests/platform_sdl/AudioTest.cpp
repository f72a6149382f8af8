/*
 * Runs the SDL_mixer audio backend on SDL's dummy driver, and once with a driver that cannot be
 * opened. Tests load generated tones as clips, start voices from them and then query or control
 * those voices by handle, where 0 means that nothing plays. Five-second tones outlast the checks
 * made on them, while the 0.05 s tone is meant to end during a test.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace reelhall::platform {
namespace {

// Makes a 440 Hz sine with a peak of 8000, well inside the 16-bit range. Samples are interleaved,
// so every frame holds the same value once per channel.
SoundBuffer Tone(double seconds, int channels = 2) {
  SoundBuffer buffer;
  buffer.channels = channels;
  const int frames = int(seconds * kAudioSampleRate);
  for (int i = 0; i < frames; ++i) {
    const auto sample = int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / kAudioSampleRate));
    for (int c = 0; c < channels; ++c) buffer.samples.push_back(sample);
  }
  return buffer;
}

// The dummy driver mixes in real time without a sound card.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before open(), because SDL chooses its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = std::make_unique<SdlAudio>();
    ASSERT_TRUE(audio->open());
  }
  // Waits (bounded) for the mixer thread to reach a state.
  template <typename Condition>
  bool Eventually(Condition condition) {
    // 300 rounds of 10 ms wait about 3 s at most, with one last check after the final sleep.
    for (int i = 0; i < 300; ++i) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoicePlaysPausesResumesAndStops) {
  const ClipHandle clip = audio->LoadClip("reel", Tone(5));
  ASSERT_NE(clip, 0u);
  const VoiceHandle voice = audio->Play(clip, false, 1);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio->IsPlaying(voice));
  audio->Pause(voice);
  EXPECT_FALSE(audio->IsPlaying(voice));
  audio->Resume(voice);
  EXPECT_TRUE(audio->IsPlaying(voice));
  audio->Stop(voice);
  EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, ShortClipEndsByItselfUnlessItLoops) {
  const ClipHandle clip = audio->LoadClip("click", Tone(0.05, 1));  // mono converts to the device
  const VoiceHandle once = audio->Play(clip, false, 1);
  // Plays the same clip, so after the first voice has run out only looping should keep this one
  // going.
  const VoiceHandle looped = audio->Play(clip, true, 0.5f);
  ASSERT_NE(once, 0u);
  ASSERT_NE(looped, 0u);
  EXPECT_TRUE(Eventually([&] { return !audio->IsPlaying(once); }));
  EXPECT_TRUE(audio->IsPlaying(looped));
}

TEST_F(SdlAudioTest, StoppedVoiceHandleNoLongerReachesItsChannel) {
  const ClipHandle clip = audio->LoadClip("music", Tone(5));
  const VoiceHandle first = audio->Play(clip, true, 1);
  audio->Stop(first);
  const VoiceHandle second = audio->Play(clip, true, 1);  // likely the same channel
  // Even if the channel is reused, the handle must be new. Otherwise the late Stop and Pause on
  // the old handle would hit the second voice.
  ASSERT_NE(second, first);
  audio->Stop(first);
  audio->Pause(first);
  EXPECT_TRUE(audio->IsPlaying(second));
  EXPECT_FALSE(audio->IsPlaying(first));
}

TEST_F(SdlAudioTest, ManyVoicesAtOnceGetMoreChannels) {
  const ClipHandle clip = audio->LoadClip("coin", Tone(5));
  std::vector<VoiceHandle> voices;
  // SDL_mixer opens with 8 mixing channels by default, far fewer than 40 voices need.
  for (int i = 0; i < 40; ++i) voices.push_back(audio->Play(clip, false, 0.2f));
  for (VoiceHandle voice : voices) EXPECT_TRUE(audio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, MasterVolumeScalesTheMixer) {
  audio->SetMasterVolume(0.5f);
  // Passing -1 reads the volume without changing it.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  // Values above 1 are clamped to full volume.
  audio->SetMasterVolume(2);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, EmptyOrUnknownClipsPlayNothing) {
  ScopedLogSink quiet([](LogLevel, std::string_view) {});
  const ClipHandle empty = audio->LoadClip("nothing", SoundBuffer{});
  // An empty clip still gets a handle; it is Play that returns 0 for it.
  EXPECT_NE(empty, 0u);
  EXPECT_EQ(audio->Play(empty, false, 1), 0u);
  EXPECT_EQ(audio->Play(12345, false, 1), 0u);
  EXPECT_FALSE(audio->IsPlaying(0));
}

TEST(SdlAudioWithoutDevice, LogsOnceAndKeepsWorkingSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> errors;
  {
    // Declared before audio and so destroyed after it: errors logged while the device shuts down
    // are counted too.
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    SdlAudio audio;
    EXPECT_FALSE(audio.open());
    const ClipHandle clip = audio.LoadClip("spin", Tone(0.1));
    EXPECT_NE(clip, 0u);
    const VoiceHandle voice = audio.Play(clip, true, 1);
    EXPECT_EQ(voice, 0u);
    audio.SetVolume(voice, 0.5f);
    audio.Pause(voice);
    audio.Resume(voice);
    audio.Stop(voice);
    audio.SetMasterVolume(0.3f);
    EXPECT_FALSE(audio.IsPlaying(voice));
  }
  // Puts the working driver back for tests that run later in the same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace reelhall::platform
