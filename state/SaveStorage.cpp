#include "state/SaveStorage.h"

#include "platform/base/Files.h"

namespace reelhall {
namespace {

class DiskStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path& file) override { return platform::Files::Exists(file); }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file) override {
    return platform::Files::ReadAllBytes(file);
  }
  bool Replace(const std::filesystem::path& file, std::span<const uint8_t> bytes) override {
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

SaveStorage& SaveStorage::Disk() {
  static DiskStorage disk;
  return disk;
}

}  // namespace reelhall
