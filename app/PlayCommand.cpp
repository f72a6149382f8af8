#include <iostream>

#include "app/Cli.h"
#include "app/Version.h"

namespace reelhall::app {

std::function<void()> AddPlayCommand(CLI::App& app) {
  CLI::App* play = app.add_subcommand("play", "Play the game in a window (the default)");
  auto run = [] {
    std::cout << "Reelhall " << kVersion << ": the game window is not built yet. See 'reelhall --help'.\n";
  };
  play->callback(run);
  return run;
}

}  // namespace reelhall::app
