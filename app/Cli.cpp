/*
 * Passes the command root one lambda that adds the subcommands and hands back the play runner,
 * used when no subcommand is named.
 */
#include "app/Cli.h"

#include "app/cli/CommandRoot.h"

namespace reelhall::app {

int RunCommandLine(int argc, char** argv) {
  return RunCommandRoot(argc, argv, [](CLI::App& app, const GlobalOptions& global) {
    std::function<void()> runPlay = AddPlayCommand(app, global);
    AddProfileCommand(app);
    AddPackCommand(app);
    AddSimulateCommand(app, global);
    AddAnalyzeCommand(app);
    AddMergeCommand(app);
    return runPlay;
  });
}

}  // namespace reelhall::app
