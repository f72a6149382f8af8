/*
 * Plays a screen's effects and its two reel musics, subject to the sound and music switches of the
 * profile. Effects are looked up by clip name in one list, while the reel musics are members of
 * their own and replace each other. Every sound needs an audio source from GiveSources before it
 * can be heard. While enabled, the manager listens for the music switch, and OnMusicSwitched then
 * stops both musics or starts the one that fits the machine.
 */
#include "sound/KoSoundManager.h"

#include "platform/Engine.h"
#include "sound/SoundSynthesizer.h"
#include "state/KoGameSettings.h"

namespace reelhall {

namespace {

// Settings count only once their data is there; until then getters use their defaults and setters
// store nothing.
KoGameSettings* Profile() {
  KoGameSettings* settings = KoGameSettings::instance();
  return settings && settings->data ? settings : nullptr;
}

Sound MakeSound(const std::string& name) {
  Sound sound;
  sound.clip = name;
  sound.loop = SoundSynthesizer::Loops(name);
  return sound;
}

}  // namespace

void KoSoundManager::Awake() {
  BecomeCurrent();
  GiveSources();
}

void KoSoundManager::GiveSources() {
  const auto give = [this](Sound& s) {
    // Skips sounds that have a source, so GiveSources can run again after more sounds are added
    // without doubling any.
    if (!s.source) s.AddSource(node().AddComponent<platform::AudioSource>());
  };
  give(reelSpinMusic);
  give(reelBonusSpinMusic);
  for (Sound& s : sounds) give(s);
}

void KoSoundManager::OnEnable() {
  if (KoGameSettings* settings = Profile()) {
    settings->MusicSwitchedEvent.Subscribe([this](bool on) { OnMusicSwitched(on); }, this);
  }
}

void KoSoundManager::OnDisable() {
  if (KoGameSettings* settings = Profile()) settings->MusicSwitchedEvent.UnsubscribeOwner(this);
}

void KoSoundManager::OnDestroy() {
  // The handler captures this, so it must not outlive the manager. Removing it here too covers a
  // destroy that finds it still subscribed.
  if (KoGameSettings* settings = Profile()) settings->MusicSwitchedEvent.UnsubscribeOwner(this);
  StepDown();
}

// Without a profile (a tool, a test of one screen) sound and music are on at full volume.
bool KoSoundManager::sound() const {
  const KoGameSettings* settings = Profile();
  return !settings || settings->sound();
}

void KoSoundManager::setSound(bool value) {
  if (KoGameSettings* settings = Profile()) settings->setSound(value);
}

bool KoSoundManager::music() const {
  const KoGameSettings* settings = Profile();
  return !settings || settings->music();
}

void KoSoundManager::setMusic(bool value) {
  if (KoGameSettings* settings = Profile()) settings->setMusic(value);
}

float KoSoundManager::volume() const {
  const KoGameSettings* settings = Profile();
  return settings ? settings->volume() : 1.0f;
}

void KoSoundManager::setVolume(float value) {
  if (KoGameSettings* settings = Profile()) settings->setVolume(value);
  // Applied to the engine at once, with or without a profile to store it in.
  if (engine()) engine()->audio().setMasterVolume(value);
}

// The first sound of that name is used; for an unknown name the callback is not called.
void KoSoundManager::ClipForName(std::string_view clipName, const std::function<void(Sound&)>& callback) {
  for (Sound& s : sounds) {
    if (s.name() == clipName) {
      callback(s);
      return;
    }
  }
}

void KoSoundManager::Play(std::string_view effect) {
  // Only starting asks for the switch. Stop and Pause skip it, so a loop begun earlier can still
  // be silenced after sound is turned off.
  if (!sound()) return;
  ClipForName(effect, [](Sound& s) { s.Play(); });
}

void KoSoundManager::Stop(std::string_view effect) {
  ClipForName(effect, [](Sound& s) { s.Stop(); });
}

void KoSoundManager::Pause(std::string_view effect) {
  ClipForName(effect, [](Sound& s) { s.Pause(); });
}

void KoSoundManager::Tap() { Play(kTap); }

void KoSoundManager::PauseAll(bool value) {
  ClipForName(kReelSpin, [value](Sound& s) { value ? s.Pause() : s.UnPause(); });
}

void KoSoundManager::PlayReelSpinMusic() {
  if (!music()) return;
  _playingMusic = reelSpinMusic.name();
  // The other reel music is stopped before this one starts, so the two do not overlap.
  reelBonusSpinMusic.Stop();
  reelSpinMusic.Play();
}

void KoSoundManager::PlayReelBonusSpinMusic() {
  if (!music()) return;
  _playingMusic = reelBonusSpinMusic.name();
  reelSpinMusic.Stop();
  reelBonusSpinMusic.Play();
}

void KoSoundManager::FadeInReelSpinMusic() {
  // A fade only moves the volume; it does not start a music that is not playing.
  if (music()) reelSpinMusic.FadeIn();
}

void KoSoundManager::FadeOutReelSpinMusic() {
  if (music()) reelSpinMusic.FadeOut();
}

void KoSoundManager::FadeInReelBonusSpinMusic() {
  if (music()) reelBonusSpinMusic.FadeIn();
}

void KoSoundManager::FadeOutReelBonusSpinMusic() {
  if (music()) reelBonusSpinMusic.FadeOut();
}

void KoSoundManager::PlayMusic(std::string_view name) {
  // Asking for the music already noted as playing does nothing, so it does not start over.
  if (!music() || name == _playingMusic) return;
  _playingMusic = name;
  Play(name);
}

void KoSoundManager::StopMusic() {
  if (_playingMusic.empty()) return;
  Stop(_playingMusic);
  _playingMusic.clear();
}

void KoSoundManager::OnMusicSwitched(bool on) {
  if (!on) {
    reelSpinMusic.Stop();
    reelBonusSpinMusic.Stop();
    return;
  }
  // Calling an empty function would throw. Without a machine on screen, switching music on starts
  // nothing here.
  if (!machineInBonus) return;
  // Both methods ask music() again, so the profile must already report the music as on when it
  // raises the event.
  machineInBonus() ? PlayReelBonusSpinMusic() : PlayReelSpinMusic();
}

void KoSoundManager::RegisterSynthesizedClips(platform::Audio& audio) {
  for (const std::string& name : SoundSynthesizer::Names()) {
    // A clip already registered under the name is kept, and its synthesis is not asked for.
    if (!audio.FindClip(name)) audio.RegisterClip(name, SoundSynthesizer::Shared(name));
  }
}

KoSoundManager& KoSoundManager::AddDefault(platform::Node& node) {
  KoSoundManager& result = node.AddComponent<KoSoundManager>();
  // The two musics are named first because the loop below compares against them to keep them out
  // of the effects: 16 names leave 14 effects.
  result.reelSpinMusic = MakeSound("reelSpinMusic");
  result.reelBonusSpinMusic = MakeSound("reelBonusSpinMusic");
  for (const std::string& name : SoundSynthesizer::Names()) {
    if (name != result.reelSpinMusic.name() && name != result.reelBonusSpinMusic.name()) {
      result.sounds.push_back(MakeSound(name));
    }
  }
  // On a live node the manager woke before it had its sounds.
  if (result.isActiveAndEnabled()) result.GiveSources();
  return result;
}

}  // namespace reelhall
