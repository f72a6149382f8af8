/*
 * Implements save-file storage on the local disk and the renaming that moves a file out of the
 * way. SetAside goes through the virtual Exists and Rename, so it works on other storages too.
 */
#include "state/SaveStorage.h"

#include <chrono>
#include <ctime>
#include <string>

#include "platform/base/Files.h"

namespace reelhall {
namespace {

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

class DiskStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path& file) override { return platform::Files::Exists(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    return platform::Files::ReadAllBytes(file);
  }
  bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) override {
    // A failure to create the folder is not reported here; the result of the write decides.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return platform::Files::WriteAtomically(file, bytes);
  }
  bool Delete(const std::filesystem::path& file) override { return platform::Files::Delete(file); }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
  }
};

}  // namespace

std::optional<std::filesystem::path> SaveStorage::SetAside(const std::filesystem::path& file) {
  const std::string stamp = utcStamp();
  std::filesystem::path kept = file;
  kept += ".corrupt-" + stamp;
  // A rename can replace an existing target, so a free name is sought first: a second file within
  // the same second gets the suffix "-2", the next "-3".
  for (int n = 2; Exists(kept); ++n) {
    kept = file;
    kept += ".corrupt-" + stamp + "-" + std::to_string(n);
  }
  // On failure no new path is returned.
  if (!Rename(file, kept)) return std::nullopt;
  return kept;
}

SaveStorage& SaveStorage::Disk() {
  static DiskStorage disk;
  return disk;
}

}  // namespace reelhall
