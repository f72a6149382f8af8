#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "platform/base/Files.h"
#include "support/TempFolder.h"

namespace reelhall::platform {
namespace {

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.dat";
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("a much longer first version")));
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("short")));
  EXPECT_EQ(Files::ReadAllText(file).value(), "short");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsAndReportsIt) {
  testing::TempFolder folder;
  EXPECT_FALSE(Files::WriteAtomically(folder.path() / "missing" / "x.dat", std::string_view("data")));
  EXPECT_FALSE(Files::ReadAllText(folder.path() / "missing" / "x.dat").has_value());
}

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    std::optional<size_t> readSize;
  };
  const std::vector<Case> cases = {
      {"a small file", [](const auto& file) { std::ofstream(file) << "profile"; }, 7},
      {"an empty file", [](const auto& file) { std::ofstream{file}; }, 0},
      {"a file at the limit",
       [](const auto& file) { std::ofstream(file) << std::string(Files::kLargestFile, 'x'); }, Files::kLargestFile},
      {"a file over the limit",
       [](const auto& file) { std::ofstream(file) << std::string(Files::kLargestFile + 1, 'x'); }, std::nullopt},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, std::nullopt},
      {"a FIFO without a writer", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, std::nullopt},
      {"a link to an endless device",
       [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, std::nullopt},
      {"a link to a small file",
       [](const auto& file) {
         std::ofstream(file.string() + ".real") << "abc";
         std::filesystem::create_symlink(file.string() + ".real", file);
       },
       3},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    const auto file = folder.path() / "settings.dat";
    c.plant(file);
    const std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(file);
    ASSERT_EQ(bytes.has_value(), c.readSize.has_value()) << c.what;
    if (bytes) {
      EXPECT_EQ(bytes->size(), *c.readSize) << c.what;
    }
    EXPECT_EQ(Files::ReadAllText(file).has_value(), c.readSize.has_value()) << c.what;
  }
}

}  // namespace
}  // namespace reelhall::platform
