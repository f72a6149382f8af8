#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"

namespace reelhall::platform {

// platform::AudioDevice on SDL_mixer: clips are chunks converted to the device's format, each
// voice one mixer channel. Without an audio device it logs once and stays silent: clips load,
// voices never start.
class SdlAudio final : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return _open; }

  ClipHandle LoadClip(const std::string& name, SoundBuffer buffer) override;
  VoiceHandle Play(ClipHandle clip, bool loop, float volume) override;
  void Stop(VoiceHandle voice) override;
  void Pause(VoiceHandle voice) override;
  void Resume(VoiceHandle voice) override;
  void SetVolume(VoiceHandle voice, float volume) override;
  bool IsPlaying(VoiceHandle voice) override;
  void SetMasterVolume(float volume) override;

 private:
  struct Clip {
    std::vector<Uint8> pcm;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  // The channel a voice still owns, or -1 once the channel went to another voice.
  int ChannelOf(VoiceHandle voice) const;
  int FreeChannel();

  bool _open = false;
  int _frequency = 0;
  Uint16 _format = 0;
  int _channels = 0;
  std::unordered_map<ClipHandle, Clip> _clips;
  ClipHandle _nextClip = 1;
  std::vector<VoiceHandle> _channelVoice;  // voice on each mixer channel
  VoiceHandle _nextVoice = 1;
};

}  // namespace reelhall::platform
