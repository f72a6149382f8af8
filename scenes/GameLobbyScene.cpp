/*
 * Puts the lobby scene together: the managers and purchasing first, then the lobby with its
 * machine tiles, then the features that sit in places the lobby lays out. Those places are found
 * by node name under the root, so the lookups work only after the lobby is built. A place that is
 * not found leaves out the features that need it, and the rest of the scene is still built.
 */
#include "scenes/GameLobbyScene.h"

#include "lobby/KoGameBack.h"
#include "lobby/KoGameLobby.h"
#include "lobby/KoLobbyAds.h"
#include "lobby/KoLobbyBottom.h"
#include "lobby/KoLobbyKeyboard.h"
#include "lobby/KoLobbyRewards.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoSceneDoors.h"
#include "store/KoGameStore.h"
#include "store/KoIAPManager.h"
#include "store/KoPurchasingSetup.h"

namespace reelhall {
namespace {

// Keeps the order of kGameMachines and filters nothing out, so machines that cannot be played yet
// are listed too. The second entry, for example, becomes VivaRodiZediLoading with the gems tile
// and unlock level 2.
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

// The store button in the bottom bar's place, over the store on the pop-up layer.
void AddLobbyStore(platform::Node& place, platform::Node& popUps, KoBankCoinPanel* coins,
                   const std::vector<KoIAPProduct>& products) {
  KoGameStore& store = KoGameStore::Build(popUps, coins, products);
  platform::Node& button = place.AddChild("Store");
  button.StretchToParent();
  button.AddComponent<platform::Image>("art/ui/button_store.svg").setPreserveAspect(true);
  // The handler holds a plain pointer, so the store must live as long as the button can be
  // clicked; both hang in the same scene tree.
  button.AddComponent<platform::Button>().onClick.Subscribe([s = &store] { s->Appear(); });
}

}  // namespace

void GameLobbyScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  const KoGameManager& manager = AddGameManager(root);
  // The product list comes from the manager's settings, so the game manager has to be added before
  // purchasing.
  const KoIAPManager& purchases = AddPurchasing(root, manager.settings().storeProducts);
  AddSocial(root);
  root.AddComponent<KoGame>();
  // The lobby is handed a pointer to this door, so the door must exist before the lobby is built.
  KoMachineDoor& door = root.AddComponent<KoMachineDoor>();
  KoGameLobby::Build(root, GameMachineList(), &door);
  // The free-coin rewards fill the places the lobby keeps for them; they pay through its balance.
  platform::Node* wheelPlace = root.FindInDescendants(KoLobbyBottom::kWheelPlace);
  platform::Node* presentPlace = root.FindInDescendants(KoLobbyBottom::kPresentPlace);
  platform::Node* popUps = root.FindInDescendants(KoGameLobby::kPopUps);
  // Nodes are passed by reference and so need the null test; the coin panel goes as a pointer and
  // may be null.
  if (wheelPlace && presentPlace && popUps)
    AddLobbyRewards(*wheelPlace, *presentPlace, *popUps, root.GetComponentInChildren<KoBankCoinPanel>());
  platform::Node* videoPlace = root.FindInDescendants(KoLobbyBottom::kVideoPlace);
  platform::Node* storePlace = root.FindInDescendants(KoLobbyBottom::kStorePlace);
  KoBankCoinPanel* coins = root.GetComponentInChildren<KoBankCoinPanel>();
  if (videoPlace && popUps) AddRewardedAds(*videoPlace, *popUps, coins, manager.settings().adGameId);
  if (storePlace && popUps) AddLobbyStore(*storePlace, *popUps, coins, purchases.products);
  // The settings button at the right end of the top bar.
  if (platform::Node* bar = root.FindInDescendants(KoGameLobby::kTopBar))
    AddSettings(*bar, {580, 0}, root, {485, 140}, coins);
  root.AddChild("Keyboard").AddComponent<KoLobbyKeyboard>();
}

}  // namespace reelhall
