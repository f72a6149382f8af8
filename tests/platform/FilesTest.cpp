#include <gtest/gtest.h>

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

}  // namespace
}  // namespace reelhall::platform
