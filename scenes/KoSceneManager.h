#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Singleton.h"

namespace reelhall {

// A content pack loaded into the game: its cache entry and the scene it brings.
struct KoAssetBundle {
  std::string name;  // the lower-case scene name the pack is fetched by
  std::string hash;
  std::filesystem::path contentRoot;  // the unpacked pack, standing in for content/
  std::string scenePath;              // its first entry

  // The scene the pack brings: the scene path's file name without extension.
  std::string sceneName() const;
};

// The one scene loader of the game, kept across scenes. A load first releases the assets
// nothing uses any more, then builds the target scene with its activation held back until the
// build is through; the progress it reports is half the release and half the build. While a
// load runs, every other load is refused.
class KoSceneManager : public platform::Singleton<KoSceneManager> {
 public:
  // (progress 0..1, completed); completion itself is never reported, the scene change ends it.
  using Progress = std::function<void(float progress, bool completed)>;

  // Starts loading `sceneName`; ignored when no such scene can be loaded or a load runs.
  // Returns whether the load started.
  bool LoadScene(const std::string& sceneName, Progress callback);
  // The same by build index, without the check that the scene exists.
  bool LoadScene(int sceneIndex, Progress callback);

  // Makes a loaded pack's scene loadable and its art visible (in front of the content folder)
  // until the next UnloadAllAssetBundles.
  void AddSceneAssetBundle(KoAssetBundle bundle);
  // Forgets every loaded pack: its scene can no longer be loaded, its folder is unmounted.
  void UnloadAllAssetBundles();
  const std::vector<KoAssetBundle>& assetBundleList() const { return _assetBundleList; }

  bool busy() const { return static_cast<bool>(_callback); }
  float minimumSeconds() const { return _minsec; }
  void setMinimumSeconds(float seconds) { _minsec = seconds; }

 protected:
  void Update() override { Tick(); }
  // The mounted pack folders go with the manager.
  void OnSingletonDestroy() override;

 private:
  // The release of unused assets, done in the first frame of a load.
  struct AssetRelease {
    float progress = 0;
    bool isDone() const { return progress >= 1; }
  };

  bool Begin(Progress callback);
  void StartLoad();
  void EndLoad();
  bool IsComplete() const;
  void Tick();
  void StartSceneLoad();

  std::vector<KoAssetBundle> _assetBundleList;
  Progress _callback;
  std::shared_ptr<platform::SceneLoad> _sceneAsync;
  std::optional<AssetRelease> _assetAsync;
  float _minsec = 0;
  float _elapsed = 0;
  std::optional<std::string> _sceneName;
  int _sceneIdx = -1;
  float _sceneProgress = 0;
  float _assetProgress = 0;
  bool _sceneComplete = false;
  bool _assetComplete = false;
  bool _enable = false;
};

}  // namespace reelhall
