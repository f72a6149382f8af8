#include "scenes/GameScenes.h"

#include "scenes/DirediruvoScene.h"
#include "scenes/GameLobbyScene.h"
#include "scenes/KoGameMachines.h"
#include "scenes/LoadingScene.h"
#include "scenes/MelviDoranScene.h"
#include "scenes/NovaLirudiScene.h"
#include "scenes/RazidEdovuScene.h"
#include "scenes/ViredOradScene.h"
#include "scenes/VivaRodiZediScene.h"

namespace reelhall {

void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot) {
  scenes.Register(GameLobbyScene::kName, [](platform::Node& root) { GameLobbyScene().Build(root); });
  scenes.Register(ViredOradScene::kName, [scene = ViredOradScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  scenes.Register(RazidEdovuScene::kName, [scene = RazidEdovuScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  scenes.Register(VivaRodiZediScene::kName, [scene = VivaRodiZediScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  scenes.Register(DirediruvoScene::kName, [scene = DirediruvoScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  scenes.Register(MelviDoranScene::kName, [scene = MelviDoranScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  scenes.Register(NovaLirudiScene::kName, [scene = NovaLirudiScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
  // A machine gets its loading screen once its own scene is there; the lobby tells the others'
  // tiles apart by that.
  for (const KoGameMachine& machine : kGameMachines) {
    if (!scenes.CanLoad(machine.machineScene)) continue;
    scenes.Register(machine.loadingScene, [scene = LoadingScene(machine)](platform::Node& root) { scene.Build(root); });
  }
}

}  // namespace reelhall
