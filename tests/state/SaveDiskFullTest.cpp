#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/mount.h>
#include <unistd.h>

#include "ProfileFixture.h"

namespace reelhall {
namespace {

// A data folder on a tmpfs of its own, so the disk can really be filled. Mounting needs root;
// elsewhere the test says why it did not run.
class SmallDisk : public testing::ProfileFixture {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "filling a disk needs a tmpfs, and mounting one needs root";
    std::filesystem::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
      GTEST_SKIP() << "no tmpfs could be mounted here: " << std::strerror(errno);
    }
    mounted = true;
    platform::DataFolder::SetOverride(disk);
  }
  void TearDown() override {
    if (mounted) ::umount(disk.c_str());
  }

  std::filesystem::path DiskSave() const { return disk / "settings.dat"; }

  // Writes filler until the disk refuses another byte.
  void FillTheDisk() {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), long(block.size())) && filler.flush()) {
    }
    filler.clear();
    for (int byte = 0; byte < 4096 && filler.put('x') && filler.flush(); ++byte) {
    }
  }

  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path disk = folder.path() / "disk";
  bool mounted = false;
};

TEST_F(SmallDisk, ASaveOnAFullDiskKeepsTheOldProfileByteForByteAndSaysSo) {
  auto settings = StartProfile();
  settings->setCoins(123456);
  const std::string before = Bytes(DiskSave());
  ASSERT_FALSE(before.empty());
  FillTheDisk();
  errors.clear();

  settings->setCoins(654321);

  EXPECT_EQ(Bytes(DiskSave()), before) << "the profile on disk must be the last one saved whole";
  EXPECT_FALSE(errors.empty()) << "a failed save must be logged";
  const std::vector<std::filesystem::path> left = [&] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(disk)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }();
  EXPECT_EQ(left, (std::vector<std::filesystem::path>{"filler", "settings.dat"})) << "no partial file is left";

  // Once there is room again the next save goes through with the newest balance.
  std::filesystem::remove(disk / "filler");
  settings->setCoins(111111);
  EXPECT_EQ(OnDisk().coins, 111111);
}

TEST_F(SmallDisk, AResetOnAFullDiskFailsAndKeepsTheOldProfile) {
  auto settings = StartProfile();
  settings->setCoins(42);
  const std::string before = Bytes(DiskSave());
  FillTheDisk();

  EXPECT_FALSE(settings->Reset());

  EXPECT_EQ(Bytes(DiskSave()), before);
}

}  // namespace
}  // namespace reelhall
