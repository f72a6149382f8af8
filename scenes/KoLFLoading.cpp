/*
 * Drives a loading screen: built-in scenes load at once, and others first need their content pack.
 * For a pack it fetches a small hash file naming the current version, or reads the local copy when
 * offline, then requests that version, registers the bundle with the scene manager and loads the
 * scene. Each wait is a timed poll on the node's sequences, so the frame loop never blocks on a
 * download. Failures along the pack path lead back to the lobby, and a downloaded hash replaces
 * the local one only after its pack is ready.
 */
#include "scenes/KoLFLoading.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Engine.h"
#include "platform/Sequence.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/packs/PackHash.h"
#include "scenes/KoGameManager.h"
#include "scenes/KoLFProgressBar.h"
#include "scenes/KoSceneManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

// std::tolower is undefined for negative values, so each char goes through unsigned char first.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// base URL + "files/theme/ab/" + platform + "/"; a base without its closing slash gets one.
std::string PackFolderUrl() {
  // A copy, so adding a slash below leaves the manager's settings alone. Without a manager the
  // default settings supply the address.
  std::string base = KoGameManager::instance() ? KoGameManager::instance()->contentServerUrl()
                                               : platform::DeploymentSettings{}.contentServerUrl;
  if (!base.empty() && base.back() != '/') base.push_back('/');
  const std::string platformName = KoGameSettings::instance() ? KoGameSettings::instance()->platform : "StandaloneWindows";
  return base + "files/theme/ab/" + platformName + "/";
}

}  // namespace

// Names are compared exactly, case included. The list has to agree with RegisterGameScenes: a
// machine that comes as a pack must not be named here, or its pack would never be fetched.
// Counting the lobby as built in also means that going back after a failure needs no pack and
// cannot fail the same way again.
bool KoLFLoading::IsBuiltIn(const std::string& sceneName) {
  return sceneName == "VivaRodiZedi" || sceneName == "ViredOrad" || sceneName == kLobbyScene;
}

void KoLFLoading::Start() {
  // The call sits on the node's sequences, so an earlier `Load`, such as a return to the lobby,
  // cancels it.
  platform::Sequences(node()).DelayedCall(kStartDelaySeconds, [this] { Load(); });
}

void KoLFLoading::Load() { Load(state == KoLoadingState::In ? machineScene() : std::string(kLobbyScene)); }

void KoLFLoading::Load(const std::string& sceneName) {
  // Stops the polls and delayed calls of an earlier load, which would otherwise go on beside the
  // new one.
  if (engine()) engine()->sequences().CancelAll(node());
  // Old bundles go before the new load starts; unloading later would also drop the bundle it adds.
  if (KoSceneManager* scenes = KoSceneManager::instance()) scenes->UnloadAllAssetBundles();
  if (IsBuiltIn(sceneName)) {
    LoadWithProgress(sceneName);
  } else {
    LoadSceneAssetBundle(sceneName);
  }
}

void KoLFLoading::BackToTheLobby() { Load(kLobbyScene); }

// Runs `step` after each interval until it returns true; the first run also waits one interval.
// The step is moved from call to call, so its captured state travels with it.
void KoLFLoading::Poll(std::function<bool()> step) {
  platform::Sequences(node()).DelayedCall(kPollSeconds, [this, step = std::move(step)]() mutable {
    if (!step()) Poll(std::move(step));
  });
}

void KoLFLoading::LoadSceneAssetBundle(const std::string& sceneName) {
  // Packs go by lower-case names: RazidEdovu gives razidedovu, and its local hash file is
  // razidedovuHash.txt.
  const std::string name = LowerCase(sceneName);
  const std::filesystem::path hashFile = platform::DataFolder::Ensure() / (name + "Hash.txt");
  const platform::packs::PackCache cache(platform::packs::PackCache::DefaultRoot());
  const std::string folderUrl = PackFolderUrl();
  // Checked before any file or address made from the name is read or fetched.
  if (!platform::packs::PackCache::IsPackName(name)) {
    platform::Log::Error("\"" + sceneName + "\" cannot name a content pack");
    BackToTheLobby();
    return;
  }
  if (!packFetch.reachable(folderUrl)) {
    const auto hashStr = platform::Files::ReadAllText(hashFile);
    if (!hashStr) {
      platform::Log::Error("No connection and no " + hashFile.string() + "; back to the lobby");
      BackToTheLobby();
      return;
    }
    platform::Log::Info("hashStr: " + *hashStr);
    const auto hash = platform::packs::ParsePackHash(*hashStr);
    if (!hash) {
      platform::Log::Error(hashFile.string() + " holds no pack hash");
      platform::Log::Error("unable to retrieve asset bundle");
      BackToTheLobby();
      return;
    }
    // Offline, the saved hash picks the exact version to look for in the cache. No hash file is
    // pending on this path, so the later commit does nothing.
    loadSceneAssetBundle(KoBundleRequest::FromCache(cache, name, *hash), true);
    return;
  }
  // The hash comes into a file of its own and replaces the local one only once it is valid and
  // its pack is in the cache: a failed request must not cost the hash that offline play needs.
  const std::filesystem::path download =
      hashFile.parent_path() / ("." + name + "Hash.txt." + std::to_string(::getpid()) + ".download");
  // The process id in the temporary name keeps two running copies of the game from writing the
  // same file.
  _hashRequest = platform::web::WebDownload::Start(folderUrl + name + "Hash.txt", download, packFetch.requests);
  Poll([this, name, hashFile, url = folderUrl + name] {
    if (!_hashRequest->isDone()) return false;
    OnHashFile(name, hashFile, url);
    return true;
  });
}

void KoLFLoading::OnHashFile(const std::string& name, const std::filesystem::path& hashFile, const std::string& packUrl) {
  // Taking the request out of the member tells `OnDestroy` that no hash file is still coming in,
  // while the local keeps it alive for the messages below.
  std::unique_ptr<platform::web::WebDownload> request = std::move(_hashRequest);
  if (request->failed()) {
    platform::Log::Error(request->url() + ": " + request->error());
    BackToTheLobby();
    return;
  }
  const std::filesystem::path download = request->file();
  const auto hashStr = platform::Files::ReadAllText(download);
  const auto hash = hashStr ? platform::packs::ParsePackHash(*hashStr) : std::nullopt;
  if (!hash) {
    platform::Files::Delete(download);
    platform::Log::Error(request->url() + ": the response is not a pack hash (32 hexadecimal digits)");
    BackToTheLobby();
    return;
  }
  platform::Log::Info("Download saved to: " + download.string());
  platform::Log::Info("hashStr: " + *hashStr);
  // The new hash becomes the local one only once its pack is in the cache: until then offline
  // play keeps the version it has.
  _pendingHashFile = {download, hashFile};
  const platform::packs::PackCache cache(platform::packs::PackCache::DefaultRoot());
  loadSceneAssetBundle(KoBundleRequest::Fetch(cache, name, *hash, packUrl, packFetch), false);
}

void KoLFLoading::CommitHashFile() {
  if (!_pendingHashFile) return;
  // Emptied before the work starts, so one hash file is committed at most once and a later
  // `DropHashFile` finds nothing.
  const auto [download, hashFile] = *std::exchange(_pendingHashFile, std::nullopt);
  const auto hashStr = platform::Files::ReadAllText(download);
  platform::Files::Delete(download);
  // A failed write is only logged: the pack is already in the cache, so the machine can still be
  // loaded now.
  if (!hashStr || !platform::Files::WriteAtomically(hashFile, *hashStr)) {
    platform::Log::Error("cannot write " + hashFile.string() + "; offline play keeps the hash it had");
  }
}

void KoLFLoading::DropHashFile() {
  if (_pendingHashFile) platform::Files::Delete(_pendingHashFile->first);
  _pendingHashFile.reset();
}

void KoLFLoading::OnDestroy() {
  DropHashFile();
  // A hash file still coming in is cancelled; what it wrote goes with it.
  if (_hashRequest) {
    // The path is copied because the reset destroys the request that holds it. Deleting after the
    // reset keeps a running download from writing the file again.
    const std::filesystem::path file = _hashRequest->file();
    _hashRequest.reset();
    platform::Files::Delete(file);
  }
}

void KoLFLoading::loadSceneAssetBundle(std::unique_ptr<KoBundleRequest> request, bool isLocal) {
  _bundleRequest = std::move(request);
  // Must be set before the progress poll starts, since that poll ends as soon as it finds the flag
  // false.
  isDownloading = true;
  if (!isLocal) DownloadProgressBar();
  Poll([this] {
    if (!_bundleRequest->isDone()) return false;
    OnBundle(*_bundleRequest);
    return true;
  });
}

void KoLFLoading::OnBundle(KoBundleRequest& request) {
  // Ends the download progress poll at its next run, so it no longer moves the bar while the scene
  // loads.
  isDownloading = false;
  if (progressBar) progressBar->setText(kLoadCaption);
  KoSceneManager* scenes = KoSceneManager::instance();
  if (!request.bundle() || !scenes) {
    platform::Log::Error(request.bundle() ? "No scene manager runs" : request.error());
    platform::Log::Error("unable to retrieve asset bundle");
    // `request` refers to the object owned here, so its error text is logged before the reset and
    // it is not used afterwards.
    _bundleRequest.reset();
    DropHashFile();
    BackToTheLobby();
    return;
  }
  CommitHashFile();
  // Copied for the same reason: the reset on the next line destroys the request and its bundle.
  const KoAssetBundle bundle = *request.bundle();
  _bundleRequest.reset();
  scenes->AddSceneAssetBundle(bundle);
  platform::Log::Info("DOWNLOADED AND LOADED!!");
  // The scene name comes from the bundle, because the request was made with the lower-cased pack
  // name.
  LoadWithProgress(bundle.sceneName());
}

void KoLFLoading::DownloadProgressBar() {
  if (!progressBar) return;
  progressBar->setText(kDownloadCaption);
  Poll([this] {
    if (!isDownloading) return true;
    // Both are tested on each run, as the request may be gone by the time the poll fires.
    if (progressBar && _bundleRequest) progressBar->SetValue(_bundleRequest->downloadProgress());
    return false;
  });
}

void KoLFLoading::LoadWithProgress(const std::string& sceneName) {
  KoSceneManager* scenes = KoSceneManager::instance();
  if (!scenes) {
    platform::Log::Error("No scene manager runs; the loading screen stays");
    return;
  }
  platform::NodeRef bar = progressBar ? progressBar->node().ref() : platform::NodeRef{};
  KoLFProgressBar* target = progressBar;
  // Progress may be reported after this screen is destroyed, so the callback captures a node
  // reference instead of `this` and touches the bar only while its node exists.
  scenes->LoadScene(sceneName, [bar, target](float progress, bool) {
    if (bar.get()) target->SetValue(progress);
  });
}

}  // namespace reelhall
