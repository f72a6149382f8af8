#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/base/CurrentInstance.h"
#include "sound/Sound.h"

namespace reelhall {

// The sounds of one screen: effects by name and the two reel musics (base game; bonus and free
// games). The newest live manager is `instance()`: the active screen's, and once that goes the
// one of the screen before, if it is still there. The settings `sound`, `music` and `volume`
// are the profile's.
class KoSoundManager : public platform::Component, public platform::CurrentInstance<KoSoundManager> {
 public:
  static constexpr std::string_view kReelSpin = "reel_spin";
  static constexpr std::string_view kTap = "move";
  // A control pressed at the end of its range (the bet's top step).
  static constexpr std::string_view kLimit = "bet_limit";

  Sound reelSpinMusic;
  Sound reelBonusSpinMusic;
  std::vector<Sound> sounds;
  // Set by the machine controller while it exists: whether the machine shows a free game or a
  // bonus game (the music switch then starts the bonus music). Empty: no machine on screen.
  std::function<bool()> machineInBonus;

  bool sound() const;
  void setSound(bool value);
  bool music() const;
  // Through the profile, which switches the reel music on or off.
  void setMusic(bool value);
  float volume() const;
  void setVolume(float value);

  void Play(std::string_view effect);
  void Stop(std::string_view effect);
  void Pause(std::string_view effect);
  void Tap();
  // Pauses (true) or resumes (false) the reel-spin loop only.
  void PauseAll(bool value);
  void ClipForName(std::string_view clipName, const std::function<void(Sound&)>& callback);

  void PlayReelSpinMusic();
  void PlayReelBonusSpinMusic();
  void FadeInReelSpinMusic();
  void FadeOutReelSpinMusic();
  void FadeInReelBonusSpinMusic();
  void FadeOutReelBonusSpinMusic();
  void PlayMusic(std::string_view name);
  void StopMusic();
  const std::string& playingMusic() const { return _playingMusic; }

  // Registers every synthesised effect and music with the engine's audio (once per name).
  static void RegisterSynthesizedClips(platform::Audio& audio);
  // A manager on `node` holding every synthesised effect and both reel musics.
  static KoSoundManager& AddDefault(platform::Node& node);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A source on the manager's node for every sound that has none yet.
  void GiveSources();
  void OnMusicSwitched(bool on);

  std::string _playingMusic;
};

}  // namespace reelhall
