#pragma once

#include <string>

#include "lobby/KoGameLobby.h"
#include "panels/KoTopPanel.h"
#include "platform/Component.h"

namespace reelhall {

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
// The same for the scene manager and the game manager, for scenes without a machine screen (a
// machine screen makes its own game manager and wires its controller to it).
void AddAppManagers(platform::Node& root);

}  // namespace reelhall
