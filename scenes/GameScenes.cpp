/*
 * Registers one scene under its name; the builder holds its own copy of the content root.
 */
#include "scenes/GameScenes.h"

#include "scenes/ViredOradScene.h"

namespace reelhall {

void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot) {
  scenes.Register(ViredOradScene::kName, [scene = ViredOradScene(contentRoot)](platform::Node& root) {
    scene.Build(root);
  });
}

}  // namespace reelhall
