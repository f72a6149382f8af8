#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/packs/PackCache.h"
#include "platform/web/WebDownload.h"
#include "scenes/KoSceneManager.h"

namespace reelhall {

// What a loading screen's pack fetch may take: the requests' time and size limits, the pack
// checks, and the reachability test (a seam for tests).
struct KoPackFetchSettings {
  platform::web::WebLimits requests;
  platform::packs::PackLimits packs;
  std::function<bool(const std::string& baseUrl)> reachable = platform::web::InternetReachable;
};

// The request for a pack's (name, hash): answered by the cache when it holds that version,
// otherwise (unless cache-only) downloaded, checked against the hash, checked as data, its
// machine file read by the machine loader, and only then added to the cache. The download and
// the checks run off the frame loop; the loading screen polls `isDone()`.
class KoBundleRequest {
 public:
  static std::unique_ptr<KoBundleRequest> FromCache(const platform::packs::PackCache& cache, const std::string& name,
                                                    const std::string& hash);
  static std::unique_ptr<KoBundleRequest> Fetch(const platform::packs::PackCache& cache, const std::string& name,
                                                const std::string& hash, const std::string& url,
                                                const KoPackFetchSettings& settings);
  ~KoBundleRequest();
  KoBundleRequest(const KoBundleRequest&) = delete;
  KoBundleRequest& operator=(const KoBundleRequest&) = delete;

  // Moves the request on (hands a finished download to the checks); true once it is over.
  bool isDone();
  float downloadProgress() const;
  // Once done: the bundle, or the error text.
  const std::optional<KoAssetBundle>& bundle() const { return _bundle; }
  const std::string& error() const { return _error; }
  // Whether anything was downloaded (false when the cache answered).
  bool downloaded() const { return _download != nullptr; }

  // Why the machine file a pack brings cannot be used, or nothing: the same loader as the
  // built-in machines'. A pack whose scene is no machine file is refused.
  static std::optional<std::string> SceneDataProblem(const platform::packs::CachedPack& pack);

 private:
  KoBundleRequest(platform::packs::PackCache cache, std::string name, std::string hash)
      : _cache(std::move(cache)), _name(std::move(name)), _hash(std::move(hash)) {}
  void Finish(std::optional<platform::packs::CachedPack> pack, std::string error);
  void StartInstall();

  platform::packs::PackCache _cache;
  std::string _name;
  std::string _hash;
  platform::packs::PackLimits _packLimits;
  std::filesystem::path _downloadFile;
  std::unique_ptr<platform::web::WebDownload> _download;
  std::thread _installer;
  std::atomic<bool> _installed{false};
  platform::packs::PackCache::Installed _installResult;
  bool _done = false;
  std::optional<KoAssetBundle> _bundle;
  std::string _error;
};

}  // namespace reelhall
