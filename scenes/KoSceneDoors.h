#pragma once

#include <string>

#include "lobby/KoGameLobby.h"
#include "panels/KoTopPanel.h"
#include "platform/Component.h"

namespace reelhall {

class IShareSheet;
class KoBankCoinPanel;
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
// The social network (the desktop's own dialogs behind the SDK's interface) and the share
// sheet: the ones that run, else new ones on `root`, kept for the whole run.
IShareSheet& AddSocial(platform::Node& root);
// The scene manager, the game manager, the purchase service with its manager and the social
// network.
void AddAppManagers(platform::Node& root);
// The settings button on `bar`, its menu and the full pop-up over `screen`, linked to the game
// manager (rating, support address) and to `coins` for the invite reward.
void AddSettings(platform::Node& bar, platform::Vec2 buttonPosition, platform::Node& screen, platform::Vec2 menuPosition,
                 KoBankCoinPanel* coins);

}  // namespace reelhall
