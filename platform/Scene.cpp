/*
 * Keeps a table of scenes built from steps and carries at most one pending load through it.
 * LoadAsync only records the load; each Step call runs one build step on a detached root, and a
 * later call, once activation is allowed, swaps that root in for the old scene. LoadNow drives the
 * same steps in a loop. A newer load replaces the pending one, which then never completes.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

int SceneManager::Register(std::string name, SceneBuilder builder) {
  return Register(std::move(name), std::vector<SceneBuilder>{std::move(builder)});
}

int SceneManager::Register(std::string name, std::vector<SceneBuilder> steps) {
  const int existing = IndexOf(name);
  if (existing >= 0) {
    // Replacing the steps in place keeps the build index that callers may already hold.
    _scenes[existing].steps = std::move(steps);
    return existing;
  }
  _scenes.push_back({std::move(name), std::move(steps)});
  return static_cast<int>(_scenes.size()) - 1;
}

void SceneManager::Unregister(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return;
  _scenes.erase(_scenes.begin() + index);
  // Indices above the erased entry move down by one: removing 1 turns an active index of 3 into 2.
  // The pending load's index gets the same correction below.
  if (_activeIndex > index) {
    --_activeIndex;
  } else if (_activeIndex == index) {
    _activeIndex = -1;
  }
  if (!_loading) return;
  if (_loading->_index == index) {
    Log::Error("scene \"" + std::string(name) + "\" was removed while it loaded; the load ends");
    _loading = nullptr;
  } else if (_loading->_index > index) {
    --_loading->_index;
  }
}

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < _scenes.size(); ++i) {
    if (_scenes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
  static const std::string none;
  return CanLoad(buildIndex) ? _scenes[buildIndex].name : none;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("scene \"" + std::string(name) + "\" cannot be loaded: no such scene");
    return nullptr;
  }
  return LoadAsync(index);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
  if (!CanLoad(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " cannot be loaded: no such build index");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->_name = _scenes[buildIndex].name;
  load->_index = buildIndex;
  _loading = load;
  return load;
}

bool SceneManager::LoadNow(std::string_view name) {
  auto load = LoadAsync(name);
  if (!load) return false;
  // A build step that starts another load ends this one unfinished.
  while (!load->isDone() && _loading == load) Step();
  return load->isDone();
}

void SceneManager::Step() {
  if (!_loading) return;
  // Hold the load while its steps or activation run: they may start another one.
  std::shared_ptr<SceneLoad> load = _loading;
  const auto& steps = _scenes[load->_index].steps;
  if (!load->_root) {
    load->_root = std::make_unique<Node>(load->_name);
    load->_root->StretchToParent();
  }
  if (load->_stepsDone < steps.size()) {
    if (steps[load->_stepsDone]) steps[load->_stepsDone](*load->_root);
    ++load->_stepsDone;
    // Building fills the range up to 0.9, so two of four steps report 0.45; activation sets 1.
    load->_progress = 0.9f * static_cast<float>(load->_stepsDone) / static_cast<float>(steps.size());
    return;
  }
  load->_progress = 0.9f;
  if (!load->_allowActivation) return;
  // Cleared before activation, so that a load started by a listener there stays pending.
  if (_loading == load) _loading = nullptr;
  Activate(*load);
}

void SceneManager::Activate(SceneLoad& load) {
  // Single mode: everything of the old scene goes; kept nodes live under the engine's kept root.
  Node& sceneRoot = _engine.sceneRoot();
  // Must come before AddChild, or the new root would be destroyed along with the old ones.
  for (const auto& child : sceneRoot.children()) child->Destroy();
  Node& root = sceneRoot.AddChild(std::move(load._root));
  _activeRoot = root.ref();
  _activeName = load._name;
  _activeIndex = load._index;
  load._progress = 1;
  load._done = true;
  Log::Info("scene \"" + _activeName + "\" is active");
  // The active fields and the done flag are set first, so listeners already see the new scene.
  sceneActivated.Invoke(_activeName);
  load.completed.Invoke();
}

}  // namespace reelhall::platform
