#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/CommandLine.h"

namespace reelhall::app {

// Each subcommand adds itself to the command line and runs when chosen. `play` also hands back
// its runner, since it is the default when no subcommand is given.
std::function<void()> AddPlayCommand(CLI::App& app);
void AddProfileCommand(CLI::App& app);
void AddSimulateCommand(CLI::App& app);
void AddAnalyzeCommand(CLI::App& app);

}  // namespace reelhall::app
