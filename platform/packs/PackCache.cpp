/*
 * Keeps unpacked packs on disk by name and hash, each entry with a content folder and a file
 * holding the scene path. A download goes to a name from NewDownloadFile; Install then checks its
 * hash, unpacks it into a staging folder and renames that into place. Find accepts an entry only
 * when both parts are there. Processes sharing the folder are told apart by the pid in their
 * incoming names.
 */
#include "platform/packs/PackCache.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <cstdio>

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/packs/PackHash.h"

namespace reelhall::platform::packs {
namespace {

constexpr const char* kSceneFile = "scene.txt";
constexpr const char* kContentFolder = "content";

// Tells apart the incoming names of one process; atomic, so two threads do not draw the same
// number.
std::atomic<unsigned> incomingCounter{0};

}  // namespace

std::filesystem::path PackCache::DefaultRoot() { return DataFolder::Path() / "bundles"; }

// Without '/' and '.', a name stays a single path component below the root.
bool PackCache::IsPackName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
  }
  return true;
}

std::optional<CachedPack> PackCache::Find(const std::string& name, const std::string& hash) const {
  // The hash must come back from the parser unchanged; a failed parse is an empty optional, which
  // also compares unequal.
  if (!IsPackName(name) || ParsePackHash(hash) != hash) return std::nullopt;
  const std::filesystem::path entry = Entry(name, hash);
  const auto scenePath = Files::ReadAllText(entry / kSceneFile);
  std::error_code error;
  if (!scenePath || scenePath->empty() || !std::filesystem::is_directory(entry / kContentFolder, error)) {
    return std::nullopt;
  }
  return CachedPack{entry / kContentFolder, *scenePath};
}

std::filesystem::path PackCache::NewIncomingName(const std::string& name, const char* suffix) const {
  return Incoming() / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(incomingCounter++) + suffix);
}

// Incoming names are <name>-<pid>-<n><suffix>: the pid says whose they are.
void PackCache::RemoveAbandoned() const {
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(Incoming(), error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    // Read from the right, as a pack name may hold dashes itself: "my-pack-1234-7.part" has the
    // stem "my-pack-1234-7" and the pid 1234.
    const std::string stem = it->path().stem().string();
    const size_t last = stem.rfind('-');
    const size_t before = last == std::string::npos || last == 0 ? std::string::npos : stem.rfind('-', last - 1);
    if (before == std::string::npos) continue;
    const std::string digits = stem.substr(before + 1, last - before - 1);
    // At most nine digits, so neither stol nor the cast to pid_t can overflow.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t owner = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only asks whether the process exists. A refusal for lack of permission means it
    // does, so ESRCH alone counts as gone.
    if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      std::filesystem::remove_all(it->path(), ignored);
    }
  }
}

std::filesystem::path PackCache::NewDownloadFile(const std::string& name) const {
  std::error_code error;
  std::filesystem::create_directories(Incoming(), error);
  RemoveAbandoned();
  return NewIncomingName(name, ".part");
}

PackCache::Installed PackCache::Install(const std::string& name, const std::string& hash,
                                        const std::filesystem::path& download, const PackLimits& limits,
                                        const ContentCheck& contentCheck) const {
  std::error_code error;
  // Set up before the first check, so the download is removed on each return, success and refusal
  // alike.
  struct RemoveDownload {
    const std::filesystem::path& file;
    ~RemoveDownload() {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  } removeDownload{download};

  if (!IsPackName(name)) return {std::nullopt, "\"" + name + "\" is not a pack name"};
  if (ParsePackHash(hash) != hash) return {std::nullopt, "\"" + hash + "\" is not a pack hash"};
  const auto actual = PackHashOfFile(download);
  if (!actual) return {std::nullopt, "cannot read the download " + download.string()};
  if (*actual != hash) return {std::nullopt, "the download's hash is " + *actual + ", not " + hash};
  // Looked up after the hash check, so a wrong download is reported even when the entry is already
  // cached.
  if (auto cached = Find(name, hash)) return {std::move(cached), {}};

  std::filesystem::create_directories(Incoming(), error);
  const std::filesystem::path staging = NewIncomingName(name, ".unpacking");
  std::filesystem::remove_all(staging, error);
  // Also false when the folder already exists, so unpacking starts in a new, empty one.
  if (!std::filesystem::create_directory(staging, error)) return {std::nullopt, "cannot create " + staging.string()};
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    return Installed{std::nullopt, why};
  };
  PackCheck check = PackReader::Unpack(download, staging / kContentFolder, limits);
  if (!check) return fail("the pack is refused: " + check.error);
  if (contentCheck) {
    if (auto problem = contentCheck(CachedPack{staging / kContentFolder, check.listing->scenePath})) return fail(*problem);
  }
  // Written after unpacking and the content check, and before the rename, since Find needs it to
  // accept the entry.
  if (!Files::WriteAtomically(staging / kSceneFile, check.listing->scenePath)) return fail("cannot write " + staging.string());

  std::filesystem::create_directories(_root / name, error);
  std::filesystem::rename(staging, Entry(name, hash), error);
  if (error) {
    // Another game sharing the folder may have put the same version in first.
    if (auto cached = Find(name, hash)) {
      // Called only to remove the staging folder; its result is dropped.
      fail("");
      return {std::move(cached), {}};
    }
    return fail("cannot move the pack into " + Entry(name, hash).string() + ": " + error.message());
  }
  // Looked up again because the staging paths are gone after the rename; the result points into
  // the entry.
  auto cached = Find(name, hash);
  if (!cached) return {std::nullopt, "the cache entry " + Entry(name, hash).string() + " cannot be read back"};
  return {std::move(cached), {}};
}

}  // namespace reelhall::platform::packs
