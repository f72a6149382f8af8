#include <gtest/gtest.h>

#include "tests/app/AppCommandTest.h"

namespace reelhall {
namespace {

class PlayCommandTest : public testing::AppCommandTest {};

// A screenshot path that cannot be written ends the command before the window opens, not after
// the seconds of play.
TEST_F(PlayCommandTest, AScreenshotPathThatCannotBeWrittenIsRefusedBeforeThePlay) {
  std::filesystem::create_directory(folder.path() / "folder.png");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {(folder.path() / "folder.png").string(), "it is a folder"},
      {(folder.path() / "missing" / "shot.png").string(), "does not exist"},
  };
  for (const auto& [file, reason] : cases) {
    EXPECT_NE(Run({"play", "--screenshot", file, "--after", "600"}), 0) << file;
    EXPECT_NE(errors.find("cannot write " + file + ": "), std::string::npos) << errors;
    EXPECT_NE(errors.find(reason), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace reelhall
