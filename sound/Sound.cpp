/*
 * Drives one clip through its audio source and fades its volume. Until AddSource has run, the
 * calls that play, pause or fade do nothing.
 */
#include "sound/Sound.h"

#include "platform/Tween.h"

namespace reelhall {

void Sound::AddSource(platform::AudioSource& s) {
  source = &s;
  source->setClip(clip);
  source->setVolume(volume);
  source->setLoop(loop);
}

void Sound::Play() {
  if (source) source->Play();
}

void Sound::Stop() {
  if (source) source->Stop();
}

void Sound::Pause() {
  if (source) source->Pause();
}

void Sound::UnPause() {
  if (source) source->UnPause();
}

void Sound::FadeOut() {
  // Already silent: returning here also spares a fade another sound may have running on the shared
  // channel.
  if (!source || source->volume() == 0) return;
  FadeTo(0, kFadeOutSeconds);
}

void Sound::FadeIn() {
  if (!source || source->volume() == maxVolume) return;
  FadeTo(maxVolume, kFadeInSeconds);
}

void Sound::FadeTo(float target, float seconds) {
  // One channel for the whole screen: the manager's node owns every fade.
  platform::NodeTweens channel = platform::Tweens(source->node());
  channel.CancelAll();
  platform::AudioSource* s = source;
  // Starts from the present volume: a fade-out cut off at 0.4 rises from 0.4, over the full time.
  // The source is captured instead of this, since a Sound can move within its vector.
  channel.Value(source->volume(), target, seconds, [s](float v) { s->setVolume(v); })
      .OnComplete([s, target] { s->setVolume(target); });
}

}  // namespace reelhall
