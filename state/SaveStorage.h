#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace reelhall {

// The file operations the profile uses on "settings.dat". The disk one replaces the file
// atomically; tests wrap it to count and inspect writes.
class SaveStorage {
 public:
  virtual ~SaveStorage() = default;
  virtual bool Exists(const std::filesystem::path& file) = 0;
  virtual std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) = 0;
  // Replaces the file whole: a crash or a full disk leaves the old file or the new, never a mix.
  virtual bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) = 0;
  virtual bool Delete(const std::filesystem::path& file) = 0;
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  static SaveStorage& Disk();
};

}  // namespace reelhall
