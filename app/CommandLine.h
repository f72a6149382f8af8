#pragma once

namespace reelhall::app {

// Runs the `reelhall` command line; returns the process exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace reelhall::app
