#pragma once

#include "app/cli/CommandRoot.h"
#include "app/maths/MathsCommands.h"
#include "support/CommandTest.h"

namespace reelhall::testing {

// A command line of the designers' subcommands alone: this test program links the maths core
// and the simulation and no screen library, which proves the subcommands need none.
class MathsCommandTest : public CommandTest {
 protected:
  int RunCommand(int argc, char** argv) override {
    return app::RunCommandRoot(argc, argv, [](CLI::App& app, const app::GlobalOptions& global) {
      app::AddSimulateCommand(app, global);
      app::AddAnalyzeCommand(app);
      app::AddMergeCommand(app);
      return std::function<void()>{};
    });
  }
};

}  // namespace reelhall::testing
