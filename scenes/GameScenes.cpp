#include "scenes/GameScenes.h"

#include "scenes/GameLobbyScene.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoLFLoading.h"
#include "scenes/LoadingScene.h"
#include "scenes/ViredOradScene.h"

namespace reelhall {

void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot) {
  scenes.Register(GameLobbyScene::kName, [](platform::Node& root) { GameLobbyScene().Build(root); });
  scenes.Register(ViredOradScene::kName, [scene = ViredOradScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  // A machine gets its loading screen once its own scene is there, or when it comes as a content
  // pack (its loading screen fetches it); the lobby tells the others' tiles apart by that.
  for (const KoGameMachine& machine : kGameMachines) {
    if (!scenes.CanLoad(machine.machineScene) && KoLFLoading::IsBuiltIn(machine.machineScene)) continue;
    scenes.Register(machine.loadingScene, [scene = LoadingScene(machine)](platform::Node& root) { scene.Build(root); });
  }
}

}  // namespace reelhall
