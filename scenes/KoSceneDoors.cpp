#include "scenes/KoSceneDoors.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoSceneManager.h"
#include "store/KoPurchasingSetup.h"

namespace reelhall {
namespace {

void OpenThroughLoadingScreen(const std::string& loadingScene, KoLoadingState direction) {
  KoSceneManager* scenes = KoSceneManager::instance();
  if (!scenes || scenes->busy()) return;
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

void AddAppManagers(platform::Node& root) {
  AddSceneManager(root);
  const KoGameManager& manager = AddGameManager(root);
  AddPurchasing(root, manager.settings().storeProducts);
}

}  // namespace reelhall
