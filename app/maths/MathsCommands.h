#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "app/cli/CommandRoot.h"

namespace reelhall::app {

// The designers' subcommands, built on the maths core and the simulation alone: they open no
// window and link no screen code.
void AddSimulateCommand(CLI::App& app, const GlobalOptions& global);
void AddAnalyzeCommand(CLI::App& app);
void AddMergeCommand(CLI::App& app);

// The cores of this machine, the default number of worker threads.
int AllCores();
// --threads for a subcommand that spreads its work over worker threads.
void AddThreadsOption(CLI::App& command, int& threads);

// Writes a file a subcommand was asked for (--json, --plot) as Files::WriteAtomically does (a
// device or a FIFO in place, a regular file replaced whole); throws with the path and the reason
// when it cannot, which ends the command with that message.
void WriteOutputFile(const std::filesystem::path& file, std::string_view text);

// Throws as WriteOutputFile would when `file` cannot be written: run before a long job, so a bad
// path fails at once, not after the work.
void CheckOutputFile(const std::filesystem::path& file);

// The error for a file that could not be written, with the reason when one can be told.
std::runtime_error CannotWrite(const std::filesystem::path& file);

}  // namespace reelhall::app
