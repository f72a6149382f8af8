/*
 * Registers `pack`, whose callback gives the parsed folders and platform name to the pack builder
 * and then reports: built and skipped packs on stdout, errors on stderr.
 */
#include <iostream>
#include <stdexcept>

#include "app/Cli.h"
#include "app/PlayLoop.h"
#include "scenes/KoPackBuilder.h"
#include "state/KoGameSettings.h"

namespace reelhall::app {

void AddPackCommand(CLI::App& app) {
  CLI::App* pack = app.add_subcommand("pack", "Build the content packs of the machines that are not built in");
  struct Options {
    std::filesystem::path out = "packs";
    std::filesystem::path content = PlayOptions::BuiltInContentRoot();
    std::string platform = KoGameSettings::kPlatformName;
  };
  // Shared with the callback, which runs during parsing, after this function has returned; the
  // options write straight into these fields.
  auto options = std::make_shared<Options>();
  pack->add_option("--out", options->out, "Folder to write files/theme/ab/<platform>/ into (default: packs)");
  pack->add_option("--content", options->content, "Content folder with machines/ and art/ (default: the source tree's)")
      ->check(CLI::ExistingDirectory);
  pack->add_option("--platform", options->platform, "Platform folder of the packs (default: this build's)");
  pack->callback([options] {
    const KoPackBuildReport report = KoPackBuilder::Build(options->content, options->out, options->platform);
    for (const KoBuiltPack& built : report.built) {
      std::cout << "packed " << built.sceneName << ": " << built.pack.string() << " " << built.hash << '\n';
    }
    for (const std::string& skipped : report.skipped) std::cout << "skipped " << skipped << '\n';
    for (const std::string& error : report.errors) std::cerr << "error " << error << '\n';
    // Thrown after the lists are printed, so packs that did build are still named; RunCommandRoot
    // turns the exception into exit code 1.
    if (!report.errors.empty()) throw std::runtime_error(std::to_string(report.errors.size()) + " pack(s) could not be built");
  });
}

}  // namespace reelhall::app
