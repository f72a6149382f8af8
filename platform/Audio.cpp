/*
 * Looks up clip handles by name and plays them through the audio device, with at most one voice
 * tracked per source. A source resolves its clip name at each Play and keeps the returned voice
 * handle, on which the later stop, pause, resume and volume calls act; a handle of 0 makes those
 * calls skip the device.
 */
#include "platform/Audio.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

ClipHandle Audio::RegisterClip(const std::string& name, SoundBuffer buffer) {
  const ClipHandle handle = _device.LoadClip(name, std::move(buffer));
  // A failed load leaves an earlier clip of the same name registered.
  if (handle == 0) {
    Log::Error("sound \"" + name + "\" could not be loaded");
    return 0;
  }
  _clips[name] = handle;
  return handle;
}

ClipHandle Audio::FindClip(std::string_view name) const {
  auto it = _clips.find(name);
  return it == _clips.end() ? 0 : it->second;
}

void Audio::setMasterVolume(float volume) {
  _masterVolume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  _device.SetMasterVolume(_masterVolume);
}

AudioDevice* AudioSource::Device() const {
  Engine* e = engine();
  return e ? &e->audio().device() : nullptr;
}

void AudioSource::setVolume(float volume) {
  _volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  if (AudioDevice* device = Device(); device && _voice) device->SetVolume(_voice, _volume);
}

void AudioSource::Play() {
  Engine* e = engine();
  if (!e) return;
  // Stopping comes before the lookup, so an unknown clip still silences the old sound, and the new
  // voice starts with `_paused` cleared.
  Stop();
  const ClipHandle clip = e->audio().FindClip(_clip);
  if (clip == 0) {
    Log::Error("sound \"" + _clip + "\" is not registered");
    return;
  }
  _voice = e->audio().device().Play(clip, _loop, _volume);
}

void AudioSource::Stop() {
  if (AudioDevice* device = Device(); device && _voice) device->Stop(_voice);
  _voice = 0;
  _paused = false;
}

void AudioSource::Pause() {
  if (AudioDevice* device = Device(); device && _voice && !_paused) {
    device->Pause(_voice);
    _paused = true;
  }
}

void AudioSource::UnPause() {
  if (AudioDevice* device = Device(); device && _voice && _paused) {
    device->Resume(_voice);
    _paused = false;
  }
}

bool AudioSource::isPlaying() const {
  AudioDevice* device = Device();
  // A voice that ended by itself keeps its handle here, so the device has to be asked.
  return device && _voice && !_paused && device->IsPlaying(_voice);
}

}  // namespace reelhall::platform
