/*
 * Runs one scene load at a time, stepped by Tick once per update, and keeps the list of loaded
 * packs. LoadScene hands its listener to Begin, and holding that listener is what makes the
 * manager busy. Tick then releases unused assets, starts the scene load with activation held back,
 * reports progress and finally clears everything through EndLoad. Packs are separate from this
 * cycle: adding one registers its scene and mounts its folder, so LoadScene can find it by name.
 */
#include "scenes/KoSceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/base/ContentMounts.h"
#include "platform/base/Log.h"
#include "platform/packs/PackReader.h"
#include "scenes/KoPackScenes.h"

namespace reelhall {
namespace {

// A scene load stops at this progress while its activation is held back.
constexpr float kActivationPoint = 0.9f;

// Scales one stage to half of the bar: 0.45 gives 0.25 and 0.9 gives 0.5. The clamp keeps a
// finished stage, at 1, from passing 0.5.
float Half(float progress) { return std::clamp(progress / kActivationPoint, 0.0f, 1.0f) * 0.5f; }

}  // namespace

std::string KoAssetBundle::sceneName() const { return platform::packs::PackReader::SceneNameOf(scenePath); }

void KoSceneManager::AddSceneAssetBundle(KoAssetBundle bundle) {
  if (engine()) {
    // A factory added for this scene is run here, before the folder is mounted below. The bundle
    // is moved into the list last, because its name and folder are still read until then.
    engine()->scenes().Register(bundle.sceneName(), KoPackScenes::BuilderFor(bundle.sceneName(), bundle.contentRoot));
  }
  platform::ContentMounts::Mount(bundle.contentRoot);
  _assetBundleList.push_back(std::move(bundle));
}

void KoSceneManager::UnloadAllAssetBundles() {
  for (const KoAssetBundle& bundle : _assetBundleList) {
    if (engine()) engine()->scenes().Unregister(bundle.sceneName());
    platform::ContentMounts::Unmount(bundle.contentRoot);
  }
  _assetBundleList.clear();
}

void KoSceneManager::OnSingletonDestroy() {
  for (const KoAssetBundle& bundle : _assetBundleList) platform::ContentMounts::Unmount(bundle.contentRoot);
  _assetBundleList.clear();
}

bool KoSceneManager::LoadScene(const std::string& sceneName, Progress callback) {
  if (!engine() || !engine()->scenes().CanLoad(sceneName)) {
    platform::Log::Info("No scene '" + sceneName + "' to load");
    return false;
  }
  if (!Begin(std::move(callback))) return false;
  // Set after Begin has agreed, so a refused request cannot change the target of the load that is
  // running.
  _sceneName = sceneName;
  return true;
}

bool KoSceneManager::LoadScene(int sceneIndex, Progress callback) {
  if (!Begin(std::move(callback))) return false;
  // An empty name makes StartSceneLoad use the index.
  _sceneName.reset();
  _sceneIdx = sceneIndex;
  return true;
}

bool KoSceneManager::Begin(Progress callback) {
  if (busy()) {
    platform::Log::Info("A scene is loading already; the new load is ignored");
    return false;
  }
  if (!callback) return false;  // the load cycle runs only for a listener
  _assetAsync = AssetRelease{};
  _callback = std::move(callback);
  StartLoad();
  return true;
}

void KoSceneManager::StartLoad() {
  _elapsed = 0;
  _sceneProgress = 0;
  _assetProgress = 0;
  _enable = true;
}

void KoSceneManager::EndLoad() {
  _enable = false;
  // Dropping the listener ends busy(), so the next load can start.
  _callback = nullptr;
  _sceneAsync.reset();
  _assetAsync.reset();
  _sceneName.reset();
  _sceneComplete = false;
  _assetComplete = false;
}

// The minimum time keeps a quick load on screen; at its default of 0 the load ends once both
// stages are done.
bool KoSceneManager::IsComplete() const { return _elapsed >= _minsec && _sceneComplete && _assetComplete; }

void KoSceneManager::StartSceneLoad() {
  platform::SceneManager& scenes = engine()->scenes();
  _sceneAsync = _sceneName ? scenes.LoadAsync(*_sceneName) : scenes.LoadAsync(_sceneIdx);
  if (_sceneAsync) _sceneAsync->setAllowSceneActivation(false);
}

void KoSceneManager::Tick() {
  if (!_enable || !_callback || !engine()) return;

  if (_assetAsync && !_assetComplete) {
    engine()->scenes().UnloadUnusedAssets();
    _assetAsync->progress = 1;
    _assetProgress = Half(_assetAsync->progress);
    platform::Log::Info("_assetAsync " + std::to_string(_assetAsync->progress));
    _assetComplete = _assetAsync->isDone();
  }
  if (_assetComplete && !_sceneAsync) {
    // The release is dropped while its complete flag and its half of the progress stay, so the bar
    // does not fall back when the scene stage begins.
    _assetAsync.reset();
    StartSceneLoad();
    if (!_sceneAsync) {  // a scene gone from the registry: nothing will ever finish
      EndLoad();
      return;
    }
  }
  if (_sceneAsync && !_sceneComplete) {
    _sceneProgress = Half(_sceneAsync->progress());
    // A held load waits at this point, so waiting for 1 would never end. Allowing activation lets
    // the new scene take over.
    if (_sceneAsync->progress() >= kActivationPoint) {
      _sceneComplete = true;
      _sceneAsync->setAllowSceneActivation(true);
    }
  }
  _elapsed += engine()->time().deltaTime();

  // The last figure goes out before the load ends, so a bar shows it full at the switch.
  const Progress callback = _callback;
  // The manager is still busy during this call, so a load the listener asks for here is refused.
  callback(std::clamp(_sceneProgress + _assetProgress, 0.0f, 1.0f), false);
  if (IsComplete()) {
    platform::Log::Info("completed");
    EndLoad();
  }
}

}  // namespace reelhall
