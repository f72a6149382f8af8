#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "ProfileFixture.h"
#include "state/SaveFileReader.h"

namespace reelhall {
namespace {

using SaveCrashTest = testing::ProfileFixture;

// A child saves a growing balance in a loop and is killed at a random moment, again and again:
// each time the file must load and hold a balance no older than the last one seen.
TEST_F(SaveCrashTest, AKilledSaveLeavesTheOldOrTheNewProfile) {
  { KoGameSettings first(SaveStorage::Disk()); first.Awake(); }
  std::mt19937 random(12345);
  int64_t lastSeen = 100000;
  constexpr int kKills = 1000;
  for (int rounds = 0; rounds < kKills; ++rounds) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
      KoGameSettings settings(SaveStorage::Disk());
      settings.Awake();
      for (;;) settings.setCoins(settings.coins() + 1);
    }
    usleep(std::uniform_int_distribution<useconds_t>(500, 15000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const auto bytes = SaveStorage::Disk().Read(SaveFile());
    ASSERT_TRUE(bytes) << "round " << rounds;
    const SaveFileReadResult read = SaveFileReader::Read(*bytes);
    ASSERT_TRUE(read.data) << "round " << rounds << ": " << read.error;
    EXPECT_GE(read.data->coins, lastSeen) << "round " << rounds;
    lastSeen = read.data->coins;
  }
  EXPECT_GT(lastSeen, 100000) << "the children never completed a save";
}

}  // namespace
}  // namespace reelhall
