#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/CommandLine.h"
#include "app/maths/MathsCommands.h"

namespace reelhall::app {

// Each subcommand adds itself to the command line and runs when chosen. `play` also hands back
// its runner, since it is the default when no subcommand is given.
std::function<void()> AddPlayCommand(CLI::App& app, const GlobalOptions& global);
void AddProfileCommand(CLI::App& app);
void AddPackCommand(CLI::App& app);

}  // namespace reelhall::app
