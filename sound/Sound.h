#pragma once

#include <string>

#include "platform/Audio.h"

namespace reelhall {

// One playable sound of a screen: a clip with its own audio source, loop flag and volume. Fades
// run on the tween channel of the source's node, which every sound of the screen shares: a new
// fade of any of them stops the fade in progress where it is.
struct Sound {
  static constexpr float kFadeOutSeconds = 3.0f;
  static constexpr float kFadeInSeconds = 2.0f;

  std::string clip;  // the clip's name, which is the sound's name
  bool loop = false;
  platform::AudioSource* source = nullptr;  // made when the screen starts
  float volume = 1;
  float maxVolume = 1;  // what a fade-in reaches

  const std::string& name() const { return clip; }
  bool isPlaying() const { return source && source->isPlaying(); }

  // Takes `s` as this sound's source: clip, volume and looping from here.
  void AddSource(platform::AudioSource& s);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void FadeIn();
  void FadeOut();

 private:
  void FadeTo(float target, float seconds);
};

}  // namespace reelhall
