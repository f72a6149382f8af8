#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace reelhall {

// The file operations of the data folder's saves ("settings.dat", the machines' feature files).
// The disk one replaces a file atomically; tests wrap it to count and inspect writes.
class SaveStorage {
 public:
  virtual ~SaveStorage() = default;
  virtual bool Exists(const std::filesystem::path& file) = 0;
  virtual std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) = 0;
  // Replaces the file whole: a crash or a full disk leaves the old file or the new, never a mix.
  virtual bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) = 0;
  virtual bool Delete(const std::filesystem::path& file) = 0;
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // Keeps a file that cannot be read beside it as "<name>.corrupt-<UTC timestamp>" (with "-2",
  // "-3"... when that name is taken). The new path; none when the rename failed.
  std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

  static SaveStorage& Disk();
};

}  // namespace reelhall
