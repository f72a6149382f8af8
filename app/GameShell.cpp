#include "app/GameShell.h"

#include "platform/base/Log.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoLFLoading.h"
#include "sound/KoSoundManager.h"

namespace reelhall::app {

GameShell::GameShell(std::unique_ptr<platform::Backend> backend, const std::filesystem::path& contentRoot,
                     const std::string& firstScene)
    : _engine(std::make_unique<platform::Engine>(std::move(backend))) {
  // A volume saved with the profile becomes the game's master volume as soon as it is read.
  _profile.GlobalVolumeEvent.Subscribe([this](float volume) { _engine->audio().setMasterVolume(volume); }, this);
  if (!_profile.Awake()) platform::Log::Error("A player profile is already open; this game uses that one");
  _engine->backend().KeepScreenAwake();  // part of the profile's start-up: the screen never dims in play
  if (!_timers.Awake()) platform::Log::Error("A timer registry is already running; this game uses that one");
  _engine->AddUpdater([this] { _timers.Update(); }, this);

  KoSoundManager::RegisterSynthesizedClips(_engine->audio());
  RegisterGameScenes(_engine->scenes(), contentRoot);
  // A machine that comes as a content pack has no scene until its loading screen fetches it.
  if (_engine->scenes().CanLoad(firstScene) && _engine->scenes().LoadNow(firstScene)) return;
  if (const KoGameMachine* machine = FindGameMachine(firstScene)) {
    KoLFLoading::state = KoLoadingState::In;
    if (_engine->scenes().LoadNow(machine->loadingScene)) return;
  }
  platform::Log::Error("No scene '" + firstScene + "' to open; opening the lobby");
  _engine->scenes().LoadNow(kFirstScene);
}

GameShell::~GameShell() {
  _profile.GlobalVolumeEvent.UnsubscribeOwner(this);
  _engine.reset();
}

}  // namespace reelhall::app
