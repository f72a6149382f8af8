#pragma once

#include <string>

#include "lobby/KoGameLobby.h"
#include "panels/KoTopPanel.h"
#include "platform/Component.h"

namespace reelhall {

class KoGameManager;

// The lobby's way into a machine: its loading screen with the direction "in".
class KoMachineDoor : public platform::Component, public IKoMachineOpener {
 public:
  bool CanOpen(const std::string& sceneName) const override;
  void OpenMachine(const std::string& sceneName) override;
};

// A machine's way back (its top panel's lobby button): its loading screen with the direction
// "out", which then loads the lobby.
class KoLobbyDoor : public platform::Component, public ILobbyOpener {
 public:
  explicit KoLobbyDoor(std::string loadingScene) : _loadingScene(std::move(loadingScene)) {}
  const std::string& loadingScene() const { return _loadingScene; }
  void OpenLobby(const std::string& sceneName) override;

 private:
  std::string _loadingScene;
};

// Adds the scene manager to a scene's root unless one runs already; the first scene's stays for
// the whole run.
void AddSceneManager(platform::Node& root);
// The app-wide game manager, with the deployment settings: the one that runs, else a new one on
// `root`, which the first scene keeps for the whole run. A machine screen wires its controller
// to it.
KoGameManager& AddGameManager(platform::Node& root);
// The scene manager, the game manager and the purchase service with its manager.
void AddAppManagers(platform::Node& root);

}  // namespace reelhall
