#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/packs/PackReader.h"

namespace reelhall::platform::packs {

// A pack unpacked in the cache: the folder that stands in for the content folder, and the
// pack's scene path inside it.
struct CachedPack {
  std::filesystem::path contentRoot;
  std::string scenePath;
};

// The cache of unpacked packs, keyed by (name, hash): <root>/<name>/<hash>/ holds the pack's
// files under content/ and its scene path in scene.txt. An entry appears with one rename of a
// folder unpacked beside it, so a reader, a crash or a second game sharing the data folder only
// ever sees an entry whole or not at all.
class PackCache {
 public:
  explicit PackCache(std::filesystem::path root) : _root(std::move(root)) {}
  // "bundles" in the data folder.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& root() const { return _root; }

  // The complete entry of (name, hash), or none.
  std::optional<CachedPack> Find(const std::string& name, const std::string& hash) const;

  // A fresh file to download a pack into, beside the cache (same file system, this process's
  // own name). What games that have ended left there (a crash mid-download) is removed first.
  std::filesystem::path NewDownloadFile(const std::string& name) const;

  struct Installed {
    std::optional<CachedPack> pack;
    std::string error;
  };
  // Why an unpacked pack's content cannot be used, or nothing (the caller's own checks of its
  // scene data).
  using ContentCheck = std::function<std::optional<std::string>(const CachedPack& unpacked)>;

  // Adds a downloaded pack: checks its bytes against `hash`, checks and unpacks it beside the
  // cache, runs `contentCheck` on the unpacked files, then moves it in. On any failure the cache
  // is as it was. The download is removed either way.
  Installed Install(const std::string& name, const std::string& hash, const std::filesystem::path& download,
                    const PackLimits& limits = {}, const ContentCheck& contentCheck = {}) const;

  // Pack names are lower-case scene names: letters, digits, '_' and '-'.
  static bool IsPackName(const std::string& name);

 private:
  std::filesystem::path Entry(const std::string& name, const std::string& hash) const { return _root / name / hash; }
  std::filesystem::path Incoming() const { return _root / ".incoming"; }
  std::filesystem::path NewIncomingName(const std::string& name, const char* suffix) const;
  void RemoveAbandoned() const;

  std::filesystem::path _root;
};

}  // namespace reelhall::platform::packs
