/*
 * Plays sounds through one SDL_mixer device. LoadClip converts samples once to the format the
 * device really opened with, and Play finds an idle channel for the clip and hands out a fresh
 * voice handle. The link between the two is _channelVoice, indexed by channel: later calls look
 * their voice up there and do nothing once another voice has taken its channel. When the
 * constructor could not open a device, _open stays false, no clip is stored, and every Play
 * returns 0.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"

namespace reelhall::platform {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Rounds to the mixer's integer scale and clamps: 0.5 gives 64 of 128, while 1.5 gives 128 and a
// negative volume 0.
int MixVolume(float volume) { return std::clamp(int(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("Audio: no audio device, the game stays silent: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kAudioSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Error(std::string("Audio: no audio device, the game stays silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may differ from what was requested, so LoadClip converts to these values rather
  // than to the constants above.
  Mix_QuerySpec(&_frequency, &_format, &_channels);
  _channelVoice.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
  _open = true;
}

SdlAudio::~SdlAudio() {
  // A failed constructor has already shut down whatever it started, so nothing is left to undo.
  if (!_open) return;
  Mix_HaltChannel(-1);
  // This frees only the chunk headers; the samples belong to each clip's vector and go with
  // clear(), after playback has halted.
  for (auto& [handle, clip] : _clips) Mix_FreeChunk(clip.chunk);
  _clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipHandle SdlAudio::LoadClip(const std::string& name, SoundBuffer buffer) {
  // A handle is used up even when loading fails, so the caller gets a valid-looking number that
  // Play answers with 0.
  const ClipHandle handle = _nextClip++;
  if (!_open) return handle;
  if (buffer.samples.empty() || (buffer.channels != 1 && buffer.channels != 2)) {
    Log::Error("Audio: clip \"" + name + "\" has no playable samples");
    return handle;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(buffer.channels), kAudioSampleRate, _format, Uint8(_channels),
                        _frequency) < 0) {
    Log::Error("Audio: clip \"" + name + "\" cannot be converted: " + SDL_GetError());
    return handle;
  }
  Clip clip;
  const size_t bytes = buffer.samples.size() * sizeof(int16_t);
  cvt.len = int(bytes);
  // SDL converts in place and may need room to grow: 1000 mono samples are 2000 bytes, and a
  // len_mult of 2 reserves 4000.
  clip.pcm.resize(bytes * size_t(std::max(cvt.len_mult, 1)));
  std::memcpy(clip.pcm.data(), buffer.samples.data(), bytes);
  if (cvt.needed) {
    cvt.buf = clip.pcm.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Error("Audio: clip \"" + name + "\" cannot be converted: " + SDL_GetError());
      return handle;
    }
    clip.pcm.resize(size_t(cvt.len_cvt));
  }
  // The chunk borrows the buffer instead of copying it, so pcm must not be resized from here on.
  clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), Uint32(clip.pcm.size()));
  if (!clip.chunk) {
    Log::Error("Audio: clip \"" + name + "\" cannot be loaded: " + Mix_GetError());
    return handle;
  }
  _clips.emplace(handle, std::move(clip));  // moving the vector keeps its buffer where the chunk points
  return handle;
}

// Returns the first idle channel, or -1. When all 32 are busy the count doubles to 64 and the
// second pass finds channel 32; growth stops at kMaxChannels. Paused channels still count as
// playing, so their voices keep them.
int SdlAudio::FreeChannel() {
  for (int tries = 0; tries < 2; ++tries) {
    for (size_t channel = 0; channel < _channelVoice.size(); ++channel) {
      if (!Mix_Playing(int(channel))) return int(channel);
    }
    if (_channelVoice.size() >= size_t(kMaxChannels)) break;
    _channelVoice.resize(size_t(Mix_AllocateChannels(int(std::min(_channelVoice.size() * 2, size_t(kMaxChannels))))), 0);
  }
  return -1;
}

VoiceHandle SdlAudio::Play(ClipHandle clip, bool loop, float volume) {
  auto found = _clips.find(clip);
  if (!_open || found == _clips.end()) return 0;
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Error("Audio: all mixer channels busy, a sound was dropped");
    return 0;
  }
  // A channel keeps the volume of its previous voice, so it is set before the first sample is
  // mixed.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, found->second.chunk, loop ? -1 : 0) < 0) {
    Log::Error(std::string("Audio: cannot play a clip: ") + Mix_GetError());
    return 0;
  }
  const VoiceHandle voice = _nextVoice++;
  _channelVoice[size_t(channel)] = voice;
  return voice;
}

int SdlAudio::ChannelOf(VoiceHandle voice) const {
  if (voice == 0) return -1;
  const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  return found == _channelVoice.end() ? -1 : int(found - _channelVoice.begin());
}

// Clearing the slot makes the handle stale at once, so later calls with it find no channel.
void SdlAudio::Stop(VoiceHandle voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    _channelVoice[size_t(channel)] = 0;
  }
}

void SdlAudio::Pause(VoiceHandle voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::Resume(VoiceHandle voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::SetVolume(VoiceHandle voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(VoiceHandle voice) {
  const int channel = ChannelOf(voice);
  // A paused voice is not playing; a voice whose clip ended let its channel go.
  return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void SdlAudio::SetMasterVolume(float volume) {
  if (_open) Mix_MasterVolume(MixVolume(volume));
}

}  // namespace reelhall::platform
