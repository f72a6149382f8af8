#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace reelhall {

// How the scene a content pack brings is built. A pack holds data only (its machine file and
// art); the code that builds its screen is in the game. A machine with a screen of its own adds
// its builder here; any other pack machine gets the standard machine screen from its machine
// file.
class KoPackScenes {
 public:
  // Makes the builder of the scene from the folder the pack was unpacked into.
  using Factory = std::function<platform::SceneBuilder(const std::filesystem::path& contentRoot)>;

  static void Add(const std::string& sceneName, Factory factory);
  static platform::SceneBuilder BuilderFor(const std::string& sceneName, const std::filesystem::path& contentRoot);
  // The machine file a pack's scene reads: machines/<scene>.json.
  static std::filesystem::path MachineFileOf(const std::string& sceneName);
};

// The standard machine screen of a pack machine from machines/<scene>.json in its content
// folder, with the way back through its loading screen. A machine file that cannot be used is
// logged and shows a message screen instead.
class PackMachineScene {
 public:
  PackMachineScene(std::string sceneName, std::filesystem::path contentRoot)
      : _sceneName(std::move(sceneName)), _contentRoot(std::move(contentRoot)) {}
  void Build(platform::Node& root) const;

 private:
  std::string _sceneName;
  std::filesystem::path _contentRoot;
};

}  // namespace reelhall
