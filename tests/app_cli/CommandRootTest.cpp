/*
 * Checks how the command root treats the seed and a missing subcommand, using a small command that
 * records what the generator gives it. Equal seeds must give equal numbers, and an unseeded run
 * must report a seed that repeats it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/CommandRoot.h"
#include "platform/base/Random.h"
#include "support/CommandTest.h"

namespace reelhall {
namespace {

// A command line with one subcommand, "draw", that keeps the run's seed and the first numbers
// the game's generator gives.
class CommandRootTest : public testing::CommandTest {
 protected:
  int RunCommand(int argc, char** argv) override {
    return app::RunCommandRoot(argc, argv, [this](CLI::App& app, const app::GlobalOptions& global) {
      // The callback runs inside RunCommandRoot, after parsing, so `global` is read by reference
      // to see the seed settled by then.
      app.add_subcommand("draw", "Draws from the game's generator")->callback([this, &global] {
        runSeed = global.runSeed;
        drawn.clear();
        for (int i = 0; i < 4; ++i) drawn.push_back(platform::Random::Global().NextU64());
      });
      // An empty function means there is no default action, so a line without a subcommand is
      // refused.
      return std::function<void()>{};
    });
  }

  // The options go before "draw" because they belong to the root command.
  std::vector<uint64_t> Draw(std::vector<std::string> before) {
    before.push_back("draw");
    EXPECT_EQ(Run(before), 0) << errors;
    return drawn;
  }

  uint64_t runSeed = 0;
  std::vector<uint64_t> drawn;
};

TEST_F(CommandRootTest, RunsWithoutASeedDifferAndRunsWithTheSameSeedDoNot) {
  const std::vector<uint64_t> unseeded = Draw({});
  const uint64_t firstSeed = runSeed;
  EXPECT_NE(Draw({}), unseeded);
  EXPECT_NE(runSeed, firstSeed);

  const std::vector<uint64_t> seeded = Draw({"--seed", "5"});
  EXPECT_EQ(runSeed, 5u);
  EXPECT_EQ(Draw({"--seed", "5"}), seeded);
  EXPECT_NE(Draw({"--seed", "6"}), seeded);
}

TEST_F(CommandRootTest, AnUnseededRunCanBeReplayedFromItsSeed) {
  const std::vector<uint64_t> unseeded = Draw({});
  EXPECT_EQ(Draw({"--seed", std::to_string(runSeed)}), unseeded);
}

TEST_F(CommandRootTest, ASubcommandIsRequiredWhenThereIsNoDefault) {
  EXPECT_NE(Run({}), 0);
  EXPECT_NE(Run({"nothing"}), 0);
}

}  // namespace
}  // namespace reelhall
