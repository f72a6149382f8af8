/*
 * Gets one version of a content pack, from the cache or by download and install, as a state
 * machine driven by polling. A cache hit, or a cache-only miss, is finished before the factory
 * returns. Otherwise the download runs first, then a thread installs the file, and `isDone()`
 * moves from one stage to the next and publishes the result through `Finish`. Nothing advances
 * past the download unless `isDone()` keeps being called.
 */
#include "scenes/KoBundleRequest.h"

#include "maths/MachineLoader.h"
#include "scenes/KoPackScenes.h"

namespace reelhall {

std::optional<std::string> KoBundleRequest::SceneDataProblem(const platform::packs::CachedPack& pack) {
  const std::string scene = platform::packs::PackReader::SceneNameOf(pack.scenePath);
  // The path must be exactly the one the scene's name leads to, so a pack cannot bring a machine
  // file from another folder or with another extension.
  if (std::filesystem::path(pack.scenePath) != KoPackScenes::MachineFileOf(scene)) {
    return "the pack's first entry \"" + pack.scenePath + "\" is not a machine file (machines/<scene>.json)";
  }
  const KoMachineLoadResult loaded = MachineLoader::FromFile(pack.contentRoot / pack.scenePath);
  if (loaded.machine) return std::nullopt;
  std::string problem = "the pack's machine file has " + std::to_string(loaded.errors.size()) + " fault(s)";
  if (!loaded.errors.empty()) problem += ", the first: " + loaded.errors.front();
  return problem;
}

std::unique_ptr<KoBundleRequest> KoBundleRequest::FromCache(const platform::packs::PackCache& cache,
                                                            const std::string& name, const std::string& hash) {
  // The constructor is private, which rules out std::make_unique here.
  std::unique_ptr<KoBundleRequest> request(new KoBundleRequest(cache, name, hash));
  auto cached = cache.Find(name, hash);
  request->Finish(cached, cached ? "" : "the pack " + name + " " + hash + " is not in the cache");
  return request;
}

std::unique_ptr<KoBundleRequest> KoBundleRequest::Fetch(const platform::packs::PackCache& cache, const std::string& name,
                                                        const std::string& hash, const std::string& url,
                                                        const KoPackFetchSettings& settings) {
  std::unique_ptr<KoBundleRequest> request(new KoBundleRequest(cache, name, hash));
  if (auto cached = cache.Find(name, hash)) {
    request->Finish(cached, "");
    return request;
  }
  request->_packLimits = settings.packs;
  request->_downloadFile = cache.NewDownloadFile(name);
  request->_download = platform::web::WebDownload::Start(url, request->_downloadFile, settings.requests);
  return request;
}

KoBundleRequest::~KoBundleRequest() {
  // Destroying a joinable std::thread ends the program, and the thread uses this object's members.
  // Dropping a request in mid-install therefore blocks until the install returns.
  if (_installer.joinable()) _installer.join();
}

// Sets exactly one outcome: the bundle when there is a pack, otherwise the error text.
void KoBundleRequest::Finish(std::optional<platform::packs::CachedPack> pack, std::string error) {
  _done = true;
  if (!pack) {
    _error = std::move(error);
    return;
  }
  _bundle = KoAssetBundle{_name, _hash, pack->contentRoot, pack->scenePath};
}

void KoBundleRequest::StartInstall() {
  _installer = std::thread([this] {
    _installResult = _cache.Install(_name, _hash, _downloadFile, _packLimits, &SceneDataProblem);
    // This store is the thread's last act. Its release pairs with the acquire in `isDone()`, so a
    // poll that sees true also sees the finished `_installResult`.
    _installed.store(true, std::memory_order_release);
  });
}

// `_download` is null only when the factory has already called `Finish`, so the first test also
// guards the dereference below it.
bool KoBundleRequest::isDone() {
  if (_done) return true;
  if (!_download->isDone()) return false;
  if (_download->failed()) {
    Finish(std::nullopt, _download->error());
    return true;
  }
  // A joinable thread means the install has begun, which keeps later polls from starting a second
  // one.
  if (!_installer.joinable()) StartInstall();
  if (!_installed.load(std::memory_order_acquire)) return false;
  _installer.join();
  Finish(_installResult.pack, _installResult.error);
  return true;
}

float KoBundleRequest::downloadProgress() const {
  // With no download there is nothing to measure: a request answered by the cache counts as
  // complete.
  if (!_download) return _done ? 1.0f : 0.0f;
  return _download->progress();
}

}  // namespace reelhall
