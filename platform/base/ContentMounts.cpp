/*
 * Keeps one process-wide list of folders behind a mutex and searches it newest first to resolve a
 * relative path. A folder mounted twice is listed twice.
 */
#include "platform/base/ContentMounts.h"

#include <algorithm>
#include <mutex>

namespace reelhall::platform {
namespace {

std::mutex& MountsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::filesystem::path>& MountList() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

}  // namespace

void ContentMounts::Mount(const std::filesystem::path& folder) {
  std::lock_guard lock(MountsMutex());
  MountList().push_back(folder);
}

void ContentMounts::Unmount(const std::filesystem::path& folder) {
  std::lock_guard lock(MountsMutex());
  auto& folders = MountList();
  // Removes just the newest matching entry, and nothing for an unknown folder. A reverse
  // iterator's base is one past its element, hence the step before erasing.
  if (auto found = std::find(folders.rbegin(), folders.rend(), folder); found != folders.rend()) {
    folders.erase(std::next(found).base());
  }
}

std::vector<std::filesystem::path> ContentMounts::Mounted() {
  std::lock_guard lock(MountsMutex());
  return MountList();
}

std::filesystem::path ContentMounts::Resolve(const std::filesystem::path& contentRoot, const std::string& relative) {
  std::lock_guard lock(MountsMutex());
  const auto& folders = MountList();
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    std::filesystem::path candidate = *folder / relative;
    std::error_code error;
    // With the error code, a folder that cannot be read counts as a miss instead of throwing.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return contentRoot / relative;
}

}  // namespace reelhall::platform
