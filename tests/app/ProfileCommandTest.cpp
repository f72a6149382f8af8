/*
 * Runs `profile show` and `profile reset` against a settings file in a temporary folder and checks
 * the exit code, the printed JSON and what is left on disk. The tests put the file into a known
 * state first: saved by the settings object, broken, missing, or not a file at all. Besides the
 * output, they hold the commands to a rule: a `show` or a reset that fails leaves what was at the
 * path as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "platform/base/DataFolder.h"
#include "state/KoGameSettings.h"
#include "state/KoTime.h"
#include "state/KoTimer.h"
#include "support/SaveFaults.h"
#include "tests/app/AppCommandTest.h"

namespace reelhall {
namespace {

class ProfileCommandTest : public testing::AppCommandTest {
 protected:
  // Fixes the time, so that the install date and the timer's start and end can be compared as
  // exact text.
  ScopedTestClock clock{DateTime::Local(2024, 3, 1, 10, 0, 0)};
};

TEST_F(ProfileCommandTest, ShowPrintsEveryFieldAndTheTimers) {
  {
    // No command has run yet, so the folder is set by hand. The inner block destroys the settings
    // object before `show` opens the same folder.
    platform::DataFolder::SetOverride(folder.path());
    KoGameSettings settings;
    settings.Awake();
    settings.setCoins(777);
    settings.setLevel(5);
    // Thirty minutes from 10:00, which the JSON must give as 1800 seconds and an end at 10:30.
    const KoTimer present(clock.now(), TimeSpan::FromMinutes(30), "present");
    settings.AddTimer(&present);
  }
  ASSERT_EQ(Run({"profile", "show"}), 0);
  const auto json = nlohmann::json::parse(printed);
  for (const char* field : {"sound", "music", "highscore", "playcount", "ads", "coins", "installDate", "timers", "xp",
                            "level", "installDays", "selectedTheme", "maxStep", "dirediruvoBetStep", "viredOradBetStep",
                            "classicSevenBetStep", "volume", "boostedSpins"}) {
    EXPECT_TRUE(json.contains(field)) << field;
  }
  EXPECT_EQ(json["coins"], 777);
  EXPECT_EQ(json["level"], 5);
  EXPECT_EQ(json["maxStep"], 2);
  EXPECT_EQ(json["installDate"], "2024-03-01T10:00:00.0000000");
  ASSERT_EQ(json["timers"].size(), 1u);
  EXPECT_EQ(json["timers"][0]["key"], "present");
  EXPECT_EQ(json["timers"][0]["start"], "2024-03-01T10:00:00.0000000");
  EXPECT_EQ(json["timers"][0]["durationSeconds"], 1800.0);
  EXPECT_EQ(json["timers"][0]["end"], "2024-03-01T10:30:00.0000000");
}

TEST_F(ProfileCommandTest, ShowReportsAMissingOrBrokenFileAndLeavesItAlone) {
  EXPECT_NE(Run({"profile", "show"}), 0);
  // The failed `show` must not have created a new profile on the way.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.dat"));
  std::ofstream(folder.path() / "settings.dat") << "broken";
  EXPECT_NE(Run({"profile", "show"}), 0);
  std::ifstream in(folder.path() / "settings.dat");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "broken");
}

// A save path that is no file of ours is named for what it is, is not read and stays as it was.
TEST_F(ProfileCommandTest, ShowOnSomethingThatIsNoRegularFileSaysSoWithoutReadingIt) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
  };
  // Reading the last two would hang the test: opening a FIFO for reading waits for a writer, and
  // /dev/zero has no end. The check must therefore come before the file is opened.
  const std::vector<Case> cases = {
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to an endless device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
  };
  const std::filesystem::path file = folder.path() / "settings.dat";
  for (const Case& c : cases) {
    // remove_all deletes a link itself and not what it points to, so /dev/zero is left alone.
    std::filesystem::remove_all(file);
    c.plant(file);
    EXPECT_NE(Run({"profile", "show"}), 0) << c.what;
    EXPECT_NE(errors.find("is not a regular file"), std::string::npos) << c.what << ": " << errors;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << c.what;
  }
}

TEST_F(ProfileCommandTest, ResetStartsANewProfile) {
  // A reset must not depend on being able to read the old file.
  std::ofstream(folder.path() / "settings.dat") << "broken";
  ASSERT_EQ(Run({"profile", "reset"}), 0);
  ASSERT_EQ(Run({"profile", "show"}), 0);
  EXPECT_EQ(nlohmann::json::parse(printed)["coins"], 100000);
}

TEST_F(ProfileCommandTest, AResetThatCannotBeSavedFailsAndKeepsTheOldFile) {
  // A good file has to exist first, so that there is something for the failed resets to preserve.
  ASSERT_EQ(Run({"profile", "reset"}), 0);
  const std::filesystem::path file = folder.path() / "settings.dat";
  const std::optional<std::vector<uint8_t>> before = SaveStorage::Disk().Read(file);
  ASSERT_TRUE(before);
  for (const testing::SaveFault& fault : testing::DiskSaveFaults()) {
    const testing::ChildOutcome outcome = testing::RunUnderFault(fault, folder.path(), [&] {
      const int code = Run({"profile", "reset"});
      // The pair carries the command's exit code and error text into the outcome checked below.
      return std::pair(code, errors);
    });
    EXPECT_NE(outcome.exitCode, 0) << fault.what;
    EXPECT_NE(outcome.message.find("could not save a new profile"), std::string::npos) << fault.what << ": "
                                                                                         << outcome.message;
    // Compares the bytes; as `before` holds a value, a file that is gone or unreadable fails as
    // well.
    EXPECT_EQ(SaveStorage::Disk().Read(file), before) << fault.what;
  }
}

}  // namespace
}  // namespace reelhall
