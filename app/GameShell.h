#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "scenes/GameScenes.h"
#include "state/KoGameSettings.h"
#include "state/KoTimerManager.h"

namespace reelhall::app {

// The running game on one backend: the app-wide profile and timer registry, the engine with
// its frame loop, every scene registered and the first one open (the lobby unless a scene is
// named; a name that is no scene is logged and the lobby opens). Profile and timers outlive the
// engine, since the screens read them until their last node is gone.
class GameShell {
 public:
  GameShell(std::unique_ptr<platform::Backend> backend, const std::filesystem::path& contentRoot,
            const std::string& firstScene = kFirstScene);
  ~GameShell();
  GameShell(const GameShell&) = delete;
  GameShell& operator=(const GameShell&) = delete;

  platform::Engine& engine() { return *_engine; }
  KoGameSettings& profile() { return _profile; }
  KoTimerManager& timers() { return _timers; }

 private:
  KoGameSettings _profile;
  KoTimerManager _timers;
  std::unique_ptr<platform::Engine> _engine;
};

}  // namespace reelhall::app
