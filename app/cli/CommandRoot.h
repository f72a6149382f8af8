#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <optional>

namespace reelhall::app {

// Options given before the subcommand; every subcommand inherits them.
struct GlobalOptions {
  std::optional<uint64_t> seed;  // --seed, when given
  // What the game's generator was seeded with: --seed, else the system's entropy, so every run
  // without --seed plays differently and can still be replayed from its log.
  uint64_t runSeed = 0;
};

// Adds the subcommands to the command line and returns what runs when none is given (empty:
// then one must be given).
using AddCommands = std::function<std::function<void()>(CLI::App& app, const GlobalOptions& global)>;

// Runs a `reelhall` command line: the options every subcommand inherits (--data-dir, --seed,
// --version), the subcommands `addCommands` adds, and the exit code, with errors on stderr.
int RunCommandRoot(int argc, char** argv, const AddCommands& addCommands);

}  // namespace reelhall::app
