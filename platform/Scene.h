#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Node.h"

namespace reelhall::platform {

class Engine;

// Builds the node tree of a screen under the scene's root node (a node covering the design
// space). A scene may be registered as several build steps, each run in its own frame of an
// asynchronous load.
using SceneBuilder = std::function<void(Node& root)>;

// One running load. Progress runs from 0 to 0.9 while the build steps run, stays at 0.9 while
// activation is held back, and is 1 once the scene has replaced the current one.
class SceneLoad {
 public:
  const std::string& sceneName() const { return _name; }
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation() const { return _allowActivation; }
  void setAllowSceneActivation(bool allow) { _allowActivation = allow; }
  // Told once the scene is active.
  Event<> completed;

 private:
  friend class SceneManager;
  std::string _name;
  int _index = -1;
  size_t _stepsDone = 0;
  float _progress = 0;
  bool _done = false;
  bool _allowActivation = true;
  std::unique_ptr<Node> _root;  // built, not yet live
};

// The registry of scenes by name and build index (registration order), and the scene loads.
// Only one scene is current; activating a new one destroys every node of the old one but
// those kept across scenes.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : _engine(engine) {}

  // Returns the build index; registering a name again replaces its builder.
  int Register(std::string name, SceneBuilder builder);
  int Register(std::string name, std::vector<SceneBuilder> steps);
  // Forgets a scene (one that came with a content pack); the later scenes' build indices move
  // down by one. The current scene, if it is this one, stays on screen.
  void Unregister(std::string_view name);
  bool CanLoad(std::string_view name) const { return IndexOf(name) >= 0; }
  bool CanLoad(int buildIndex) const { return buildIndex >= 0 && buildIndex < static_cast<int>(_scenes.size()); }
  int IndexOf(std::string_view name) const;
  const std::string& NameOf(int buildIndex) const;

  // Starts loading in the next scene step of the frame loop; an unknown scene is logged and
  // gives nullptr. A new load replaces a load that is still running.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
  // Builds and activates at once (start-up, tests); false for an unknown scene. Not to be
  // called from inside a component of the current scene.
  bool LoadNow(std::string_view name);

  const std::string& activeSceneName() const { return _activeName; }
  int activeSceneIndex() const { return _activeIndex; }
  // The root node of the current scene, or nullptr before the first one.
  Node* activeSceneRoot() const { return _activeRoot.get(); }
  // Told the name of every scene that became active.
  Event<const std::string&> sceneActivated;

  // Asks every asset cache to drop what no live node uses (its own step, after a scene change).
  void UnloadUnusedAssets() { unusedAssetsRelease.Invoke(); }
  // What asset caches subscribe to for UnloadUnusedAssets.
  Event<> unusedAssetsRelease;

  // Advances the running load by one step (the engine calls it once per frame).
  void Step();

 private:
  struct Entry {
    std::string name;
    std::vector<SceneBuilder> steps;
  };
  void Activate(SceneLoad& load);

  Engine& _engine;
  std::vector<Entry> _scenes;
  std::shared_ptr<SceneLoad> _loading;
  std::string _activeName;
  int _activeIndex = -1;
  NodeRef _activeRoot;
};

}  // namespace reelhall::platform
