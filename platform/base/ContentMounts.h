#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace reelhall::platform {

// Folders that stand in front of the content folder for the whole process: a loaded content
// pack mounts its unpacked folder, so the art its scene names is found there, and unmounts it
// when the pack is unloaded. Content paths are relative ("art/zombie/x.svg").
class ContentMounts {
 public:
  static void Mount(const std::filesystem::path& folder);
  static void Unmount(const std::filesystem::path& folder);
  static std::vector<std::filesystem::path> Mounted();

  // `relative` in the last mounted folder that has it, else under `contentRoot`.
  static std::filesystem::path Resolve(const std::filesystem::path& contentRoot, const std::string& relative);
};

}  // namespace reelhall::platform
