#pragma once

#include "app/Cli.h"
#include "support/CommandTest.h"

namespace reelhall::testing {

// The whole program's command line.
class AppCommandTest : public CommandTest {
 protected:
  int RunCommand(int argc, char** argv) override { return app::RunCommandLine(argc, argv); }
};

}  // namespace reelhall::testing
