/*
 * Parses the command line, seeds the random generator and runs the chosen subcommand or the
 * default, turning exceptions into the exit code.
 */
#include "app/cli/CommandRoot.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "app/Version.h"
#include "app/cli/WholeNumber.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Random.h"

namespace reelhall::app {

int RunCommandRoot(int argc, char** argv, const AddCommands& addCommands) {
  CLI::App app{"Reelhall: five-reel slot machines for virtual coins, with a maths simulation and analysis tool.",
               "reelhall"};
  app.set_version_flag("--version", std::string("reelhall ") + kVersion);
  // Lets inherited options follow the subcommand too, as in `play --seed 7`. Subcommands copy this
  // setting when they are created, so it must come before addCommands.
  app.fallthrough();

  std::string dataDir;
  app.add_option("--data-dir", dataDir, "Folder for the save file and outputs (default: $REELHALL_DATA_DIR or "
                                        "$XDG_DATA_HOME/reelhall)");
  GlobalOptions global;
  app.add_option("--seed", global.seed, "Seed for the random generator, for reproducible runs; every subcommand "
                                        "inherits it")
      ->check(WholeNumber<uint64_t>(0, UINT64_MAX));
  // Runs after parsing but before a subcommand's callback, so commands find the data folder and
  // seed in place.
  app.parse_complete_callback([&] {
    if (!dataDir.empty()) platform::DataFolder::SetOverride(dataDir);
    global.runSeed = global.seed ? *global.seed : platform::Random::EntropySeed();
    platform::Random::Global().Seed(global.runSeed);
  });

  const std::function<void()> runDefault = addCommands(app, global);
  // At most one subcommand; none is allowed just when there is a default.
  app.require_subcommand(runDefault ? 0 : 1, 1);

  try {
    app.parse(argc, argv);
    if (app.get_subcommands().empty() && runDefault) runDefault();
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive here, and exit with 0. This handler must precede the
    // general one, which would catch them too.
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "reelhall: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace reelhall::app
