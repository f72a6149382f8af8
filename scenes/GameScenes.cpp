#include "scenes/GameScenes.h"

#include "scenes/DirediruvoScene.h"
#include "scenes/GameLobbyScene.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoPackScenes.h"
#include "scenes/LoadingScene.h"
#include "scenes/MelviDoranScene.h"
#include "scenes/NovaLirudiScene.h"
#include "scenes/RazidEdovuScene.h"
#include "scenes/ViredOradScene.h"
#include "scenes/VivaRodiZediScene.h"

namespace reelhall {
namespace {

// A scene of type `Scene` built from the machine file and art under `contentRoot`.
template <class Scene>
platform::SceneBuilder SceneFrom(const std::filesystem::path& contentRoot) {
  return [scene = Scene(contentRoot)](platform::Node& root) { scene.Build(root); };
}

}  // namespace

void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot) {
  scenes.Register(GameLobbyScene::kName, [](platform::Node& root) { GameLobbyScene().Build(root); });
  scenes.Register(ViredOradScene::kName, SceneFrom<ViredOradScene>(contentRoot));
  scenes.Register(VivaRodiZediScene::kName, SceneFrom<VivaRodiZediScene>(contentRoot));
  // The other machines come as content packs: their scenes are registered from the folder their
  // pack is unpacked into, once the loading screen has fetched it.
  KoPackScenes::Add(RazidEdovuScene::kName, &SceneFrom<RazidEdovuScene>);
  KoPackScenes::Add(DirediruvoScene::kName, &SceneFrom<DirediruvoScene>);
  KoPackScenes::Add(NovaLirudiScene::kName, &SceneFrom<NovaLirudiScene>);
  KoPackScenes::Add(MelviDoranScene::kName, &SceneFrom<MelviDoranScene>);
  // A machine gets its loading screen once its own scene is there, or when it comes as a content
  // pack (its loading screen fetches it); the lobby tells the others' tiles apart by that.
  for (const KoGameMachine& machine : kGameMachines) {
    if (!scenes.CanLoad(machine.machineScene) && KoLFLoading::IsBuiltIn(machine.machineScene)) continue;
    scenes.Register(machine.loadingScene, [scene = LoadingScene(machine)](platform::Node& root) { scene.Build(root); });
  }
}

}  // namespace reelhall
