/*
 * Chooses how the scene of a content pack is built and builds the standard one. BuilderFor looks
 * for a factory added under the scene name and otherwise captures a PackMachineScene. The choice
 * is made at that call, so Add has to come first to have an effect. The standard path reads the
 * machine file when the returned builder runs, so a broken file shows when the scene opens.
 */
#include "scenes/KoPackScenes.h"

#include <map>

#include "machine/KoReels.h"
#include "maths/MachineLoader.h"
#include "panels/KoTopPanel.h"
#include "platform/base/Log.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoMachineScreen.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/MessageScreen.h"

namespace reelhall {
namespace {

// A local static is created on first use, so Add also works from another file's static
// initialiser, whatever the initialisation order.
std::map<std::string, KoPackScenes::Factory>& PackSceneFactories() {
  static std::map<std::string, KoPackScenes::Factory> factories;
  return factories;
}

}  // namespace

// Adding a second factory under the same name replaces the first.
void KoPackScenes::Add(const std::string& sceneName, Factory factory) { PackSceneFactories()[sceneName] = std::move(factory); }

platform::SceneBuilder KoPackScenes::BuilderFor(const std::string& sceneName, const std::filesystem::path& contentRoot) {
  if (auto own = PackSceneFactories().find(sceneName); own != PackSceneFactories().end()) return own->second(contentRoot);
  // The lambda owns its copy of the name and folder, so the builder can outlive both arguments.
  return [scene = PackMachineScene(sceneName, contentRoot)](platform::Node& root) { scene.Build(root); };
}

std::filesystem::path KoPackScenes::MachineFileOf(const std::string& sceneName) {
  return std::filesystem::path("machines") / (sceneName + ".json");
}

void PackMachineScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  const KoGameMachine* machine = FindGameMachine(_sceneName);
  // A scene name that is not among the game's machines gets no door, and the top panel's lobby
  // link is then null.
  KoLobbyDoor* door = machine ? &root.AddComponent<KoLobbyDoor>(machine->loadingScene) : nullptr;
  const std::filesystem::path file = _contentRoot / KoPackScenes::MachineFileOf(_sceneName);
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (!loaded.machine) {
    platform::Log::Error("The machine " + _sceneName + " cannot open: " + file.string() + " has " +
                         std::to_string(loaded.errors.size()) + " fault(s); showing a message screen instead");
    BuildMessageScreen(root, "This machine cannot open", "Its content pack is broken; the log names every fault.");
    return;
  }
  const KoMachineScreen screen = BuildMachineScreen(root, *loaded.machine);
  if (screen.topPanel) screen.topPanel->lobby = door;
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
}

}  // namespace reelhall
