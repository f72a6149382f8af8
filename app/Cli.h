#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app/CommandLine.h"

namespace reelhall::app {

// Each subcommand adds itself to the command line and runs when chosen. `play` also hands back
// its runner, since it is the default when no subcommand is given.
std::function<void()> AddPlayCommand(CLI::App& app);
void AddProfileCommand(CLI::App& app);
void AddSimulateCommand(CLI::App& app);
void AddAnalyzeCommand(CLI::App& app);

// Writes a file a subcommand was asked for (--json, --plot), replacing any old one whole; throws
// with the path when it cannot, which ends the command with that message.
void WriteOutputFile(const std::filesystem::path& file, std::string_view text);

}  // namespace reelhall::app
