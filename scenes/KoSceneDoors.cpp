/*
 * Moves the player between lobby and machines, and puts the app-wide managers on a scene's root.
 * Both doors end in OpenThroughLoadingScreen, which records the direction and has the running
 * scene manager load the loading screen. The Add functions look for a running instance before
 * making one, so any scene can call them, whichever opens first.
 */
#include "scenes/KoSceneDoors.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoSceneManager.h"
#include "settings/KoSettingsMenu.h"
#include "settings/KoSettingsPorts.h"
#include "social/KoDesktopSocial.h"
#include "social/KoFacebookManager.h"
#include "social/KoPictureShare.h"
#include "store/KoIAPManager.h"
#include "store/KoPurchasingSetup.h"

namespace reelhall {
namespace {

// The settings' restore button, on the purchase manager that runs.
class KoStoreRestorer final : public platform::Component, public IKoPurchaseRestorer {
 public:
  // The manager is looked up at the press, so this component can be added before there is one.
  // With none running, the press does nothing.
  void RestorePurchases() override {
    if (KoIAPManager* purchases = KoIAPManager::instance()) purchases->RestorePurchases();
  }
};

void OpenThroughLoadingScreen(const std::string& loadingScene, KoLoadingState direction) {
  KoSceneManager* scenes = KoSceneManager::instance();
  // Checked before the direction is written: a press during a running load must not turn round the
  // loading screen already on its way.
  if (!scenes || scenes->busy()) return;
  // The direction is a static, set before the load starts so that it is in place when the loading
  // scene is built. The listener passed below is empty but needed, since LoadScene refuses a null
  // one.
  KoLFLoading::state = direction;
  // The loading screen shows the progress; this short load needs no listener of its own.
  scenes->LoadScene(loadingScene, [](float, bool) {});
}

}  // namespace

bool KoMachineDoor::CanOpen(const std::string& sceneName) const {
  return engine() && engine()->scenes().CanLoad(sceneName);
}

void KoMachineDoor::OpenMachine(const std::string& sceneName) {
  OpenThroughLoadingScreen(sceneName, KoLoadingState::In);
}

void KoLobbyDoor::OpenLobby(const std::string& sceneName) {
  // The lobby's name is used for this log line; the scene loaded here is the machine's loading
  // screen.
  platform::Log::Info("Leaving for '" + sceneName + "' through '" + _loadingScene + "'");
  OpenThroughLoadingScreen(_loadingScene, KoLoadingState::Out);
}

void AddSceneManager(platform::Node& root) {
  if (!KoSceneManager::instance()) root.AddChild("SceneManager").AddComponent<KoSceneManager>();
}

KoGameManager& AddGameManager(platform::Node& root) {
  if (KoGameManager* running = KoGameManager::instance()) return *running;
  return root.AddChild("GameManager").AddComponent<KoGameManager>(platform::DeploymentSettings::Load());
}

IShareSheet& AddSocial(platform::Node& root) {
  if (KoFacebookManager* running = KoFacebookManager::instance()) {
    // The share sheet sits on the same node as the social manager, so the running one is found
    // through it.
    if (auto* share = running->node().GetComponent<KoPictureShare>()) return *share;
  }
  // The node is filled before it joins the root, so its components enter the scene together. The
  // SDK comes first because the manager's constructor takes it. Moving the pointer leaves the node
  // where it is, so `share` stays valid.
  auto social = std::make_unique<platform::Node>("Social");
  social->StretchToParent();
  KoDesktopSocial& sdk = social->AddComponent<KoDesktopSocial>();
  KoPictureShare& share = social->AddComponent<KoPictureShare>();
  social->AddComponent<KoFacebookManager>(sdk);
  root.AddChild(std::move(social));
  return share;
}

void AddAppManagers(platform::Node& root) {
  AddSceneManager(root);
  const KoGameManager& manager = AddGameManager(root);
  // The product list comes from the game manager's settings, so that manager has to exist before
  // purchasing is set up.
  AddPurchasing(root, manager.settings().storeProducts);
  AddSocial(root);
}

void AddSettings(platform::Node& bar, platform::Vec2 buttonPosition, platform::Node& screen, platform::Vec2 menuPosition,
                 KoBankCoinPanel* coins) {
  KoGameManager& manager = AddGameManager(screen);
  AddSettingsMenu(bar, buttonPosition, screen, menuPosition,
                  {.coinPanel = coins, .restorer = &screen.AddComponent<KoStoreRestorer>(), .rating = &manager,
                   .supportEmail = manager.supportEmail()});
}

}  // namespace reelhall
