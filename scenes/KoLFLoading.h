#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "platform/Component.h"
#include "scenes/KoBundleRequest.h"

namespace reelhall {

class KoLFProgressBar;

// Which way the next loading screen goes.
enum class KoLoadingState {
  In = 0,   // into its machine
  Out = 1,  // back to the lobby
};

// The controller of a machine's loading screen: a second after the screen opens it loads the
// machine (direction In) or the lobby (Out), showing the progress on its bar. The farm loader's
// machine is the farm; the subclasses name theirs. A machine that is not built in is a content
// pack: the screen fetches its hash file and the pack from the content server (or, offline, the
// cache), and any failure is logged and ends in the lobby.
class KoLFLoading : public platform::Component {
 public:
  static constexpr const char* kLobbyScene = "GameLobby";
  static constexpr float kStartDelaySeconds = 1.0f;

  // The direction of the next loading screen, for the whole run; In at start.
  inline static KoLoadingState state = KoLoadingState::In;

  static constexpr const char* kDownloadCaption = "Updating & Setting Up";
  static constexpr const char* kLoadCaption = "Loading";
  static constexpr float kPollSeconds = 0.1f;

  // The limits and the reachability test of every pack fetch.
  inline static KoPackFetchSettings packFetch;

  KoLFProgressBar* progressBar = nullptr;
  // True while a pack request is in flight.
  bool isDownloading = false;

  // Loads this screen's machine or the lobby, by `state`.
  void Load();
  void Load(const std::string& sceneName);

  // The scenes that ship with the game; every other machine is a content pack.
  static bool IsBuiltIn(const std::string& sceneName);
  // The scene this loader opens for In.
  virtual std::string machineScene() const { return "ViredOrad"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The pack fetch: the hash file, then the pack (or the cache alone when offline).
  void LoadSceneAssetBundle(const std::string& sceneName);
  void OnHashFile(const std::string& name, const std::filesystem::path& hashFile, const std::string& packUrl);
  void loadSceneAssetBundle(std::unique_ptr<KoBundleRequest> request, bool isLocal);
  void OnBundle(KoBundleRequest& request);
  void DownloadProgressBar();
  void BackToTheLobby();
  // The downloaded hash file replaces the local one once its pack is there; dropped otherwise.
  void CommitHashFile();
  void DropHashFile();
  // Calls `step` every kPollSeconds until it returns true.
  void Poll(std::function<bool()> step);
  void LoadWithProgress(const std::string& sceneName);

  std::unique_ptr<platform::web::WebDownload> _hashRequest;
  std::unique_ptr<KoBundleRequest> _bundleRequest;
  // (the downloaded hash file, the local hash file it is to replace)
  std::optional<std::pair<std::filesystem::path, std::filesystem::path>> _pendingHashFile;
};

// The classic-seven machine's loader.
class KoCSLoading : public KoLFLoading {
 public:
  std::string machineScene() const override { return "RazidEdovu"; }
};

// The zombie machine's loader.
class KoZLLoading : public KoLFLoading {
 public:
  std::string machineScene() const override { return "Dirediruvo"; }
};

// A loader whose machine is configured with its loading scene.
class SlotSceneLoad : public KoLFLoading {
 public:
  std::string slotSceneName;
  std::string machineScene() const override { return slotSceneName; }
};

}  // namespace reelhall
