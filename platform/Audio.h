#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Backend.h"
#include "platform/Component.h"

namespace reelhall::platform {

// The engine's sounds: clips registered by name (the game registers its synthesised buffers at
// start-up) and the master volume.
class Audio {
 public:
  explicit Audio(AudioDevice& device) : _device(device) {}

  // A second registration under the same name replaces the first for later plays.
  ClipHandle RegisterClip(const std::string& name, SoundBuffer buffer);
  // 0 when no clip has the name.
  ClipHandle FindClip(std::string_view name) const;
  float masterVolume() const { return _masterVolume; }
  void setMasterVolume(float volume);
  AudioDevice& device() { return _device; }

 private:
  AudioDevice& _device;
  std::map<std::string, ClipHandle, std::less<>> _clips;
  float _masterVolume = 1;
};

// Plays one clip at a time from a node. Becoming inactive or destroyed stops its sound.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clip) : _clip(std::move(clip)) {}

  const std::string& clip() const { return _clip; }
  void setClip(std::string clip) { _clip = std::move(clip); }
  bool loop() const { return _loop; }
  void setLoop(bool loop) { _loop = loop; }
  float volume() const { return _volume; }
  void setVolume(float volume);

  // Starts the clip from its beginning (stopping what this source played before). An unknown
  // clip is logged and nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool paused() const { return _paused; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioDevice* Device() const;

  std::string _clip;
  bool _loop = false;
  float _volume = 1;
  bool _paused = false;
  VoiceHandle _voice = 0;
};

}  // namespace reelhall::platform
