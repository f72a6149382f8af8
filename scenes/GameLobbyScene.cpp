#include "scenes/GameLobbyScene.h"

#include "lobby/KoGameBack.h"
#include "lobby/KoGameLobby.h"
#include "lobby/KoLobbyBottom.h"
#include "lobby/KoLobbyRewards.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoSceneDoors.h"
#include "settings/KoEscapeKey.h"

namespace reelhall {
namespace {

KoLobbyScrollView GameMachineList() {
  KoLobbyScrollView list;
  for (const KoGameMachine& machine : kGameMachines) {
    list.scenes.push_back({.sceneName = machine.loadingScene, .sprite = machine.tile, .levelToUnlock = machine.levelToUnlock});
  }
  list.sceneBoard = platform::Template("Tile", KoGameBack::BuildTile);
  list.comingSoon = platform::Template("ComingSoon", [](platform::Node& tile) {
    tile.setSizeDelta({270, 390});
    tile.AddComponent<platform::Image>("art/lobby/tile_coming_soon.svg");
    tile.AddComponent<platform::Button>();
  });
  return list;
}

}  // namespace

void GameLobbyScene::Build(platform::Node& root) const {
  AddAppManagers(root);
  root.AddComponent<KoGame>();
  KoMachineDoor& door = root.AddComponent<KoMachineDoor>();
  KoGameLobby::Build(root, GameMachineList(), &door);
  // The free-coin rewards fill the places the lobby keeps for them; they pay through its balance.
  platform::Node* wheelPlace = root.FindInDescendants(KoLobbyBottom::kWheelPlace);
  platform::Node* presentPlace = root.FindInDescendants(KoLobbyBottom::kPresentPlace);
  platform::Node* popUps = root.FindInDescendants(KoGameLobby::kPopUps);
  if (wheelPlace && presentPlace && popUps)
    AddLobbyRewards(*wheelPlace, *presentPlace, *popUps, root.GetComponentInChildren<KoBankCoinPanel>());
  // The settings button at the right end of the top bar; Esc closes the dialog on top.
  if (platform::Node* bar = root.FindInDescendants(KoGameLobby::kTopBar))
    AddSettings(*bar, {580, 0}, root, {485, 140}, root.GetComponentInChildren<KoBankCoinPanel>());
  root.AddComponent<KoEscapeKey>();
}

}  // namespace reelhall
