/*
 * Registers `play` and turns its options into a running game. The runner first stores the
 * process-wide choices (content server, development keys), then Play opens the window, builds the
 * shell on it and blocks in the loop until the run ends. The same runner serves as the
 * subcommand's callback and as the default of a bare command line. Failures leave as exceptions,
 * which RunCommandRoot prints and turns into an exit code.
 */
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Cli.h"
#include "app/GameShell.h"
#include "app/PlayLoop.h"
#include "app/Screenshots.h"
#include "platform/Settings.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/ViredOradScene.h"
#include "scenes/VivaRodiZediScene.h"

namespace reelhall::app {
namespace {

// A flag beats $REELHALL_RENDERER, which beats the automatic choice; a word the variable
// cannot mean is logged and left to the automatic choice.
platform::RendererMode RendererModeFor(const PlayOptions& options) {
  if (options.software) return platform::RendererMode::Software;
  if (options.accelerated) return platform::RendererMode::Accelerated;
  const char* variable = std::getenv("REELHALL_RENDERER");
  // A variable set to an empty string counts as unset, so it is not reported as a wrong word.
  if (!variable || !*variable) return platform::RendererMode::Automatic;
  if (const auto mode = platform::RendererModeNamed(variable)) return *mode;
  platform::Log::Error(std::string("REELHALL_RENDERER=") + variable +
                       " is not automatic, software or accelerated; choosing the renderer automatically");
  return platform::RendererMode::Automatic;
}

// Opens the window, plays until the loop ends and throws when the window cannot open or the
// screenshot cannot be saved.
void Play(const PlayOptions& options) {
  // Found before the play, not after its seconds have run.
  if (options.screenshot)
    if (const auto problem = platform::Files::WriteProblem(*options.screenshot))
      throw std::runtime_error("cannot write " + options.screenshot->string() + ": " + *problem);
  platform::Log::Info("Content from " + options.contentRoot.string());
  platform::SdlOptions window;
  window.contentRoot = options.contentRoot;
  window.renderer = RendererModeFor(options);
  window.fullscreen = options.fullscreen;
  std::unique_ptr<platform::Backend> backend = platform::MakeSdlBackend(window);
  if (!backend) throw std::runtime_error("cannot open the game window (the log above says why)");

  // The order of these three locals matters: they are destroyed in reverse, so the loop and the
  // screenshot key go first. The key unsubscribes from the engine's input in its destructor, which
  // needs the shell's engine to be still there.
  GameShell shell(std::move(backend), options.contentRoot, options.firstScene);
  ScreenshotKey screenshotKey(shell.engine());
  PlayLoop loop(shell, options);
  loop.Run();
  if (loop.screenshotFailed()) throw std::runtime_error("the screenshot could not be saved");
}

}  // namespace

std::function<void()> AddPlayCommand(CLI::App& app, const GlobalOptions& global) {
  CLI::App* play = app.add_subcommand("play", "Play the game in a window (the default)");
  // Shared with the runner, which outlives this function and runs after parsing.
  auto options = std::make_shared<PlayOptions>();
  play->add_option("--content", options->contentRoot, "Content folder with machines/ and art/ (default: share/reelhall beside an installed program, else the source tree's)")
      ->check(CLI::ExistingDirectory);
  // Stays empty unless the option is given, so the override can tell "not given" from a URL.
  auto contentUrl = std::make_shared<std::optional<std::string>>();
  play->add_option("--content-url", *contentUrl,
                   "Fetch content packs from URL (http, https or file; beats $REELHALL_CONTENT_URL and the settings file)")
      ->option_text("URL");
  play->add_option("--machine", options->firstScene,
                   "Open the machine NAME (a scene name such as ViredOrad) instead of the lobby")
      ->option_text("NAME");
  // The exclusion below works both ways, so giving both renderer flags is a parse error and
  // RendererModeFor never has to choose between them.
  CLI::Option* software = play->add_flag("--software", options->software, "Draw with the software renderer");
  play->add_flag("--accelerated", options->accelerated,
                 "Draw with the accelerated renderer even where it rasterises on the CPU")
      ->excludes(software);
  play->add_flag("--fullscreen", options->fullscreen, "Start in fullscreen (F11 toggles it)");
  play->add_option("--screenshot", options->screenshot, "Save a PNG of the screen to FILE, then exit");
  play->add_option("--after", options->screenshotAfter, "Seconds of play before the --screenshot (default 2)")
      ->check(CLI::NonNegativeNumber);
  play->add_option("--spin-after", options->spinAfter, "Press Space once after SECONDS (a spin)")
      ->check(CLI::NonNegativeNumber);
  auto developmentKeys = std::make_shared<bool>(false);
  play->add_flag("--dev-keys", *developmentKeys,
                 "Development keys on the farm, mill and gems machines: B opens the bonus, F lands it on the next spin");
  play->add_option("--frames", options->frames, "Exit after N frames")->check(CLI::PositiveNumber);
  play->add_option("--seconds", options->seconds, "Exit after SECONDS of play")->check(CLI::NonNegativeNumber);
  // `global` is held by reference because its seed is not known yet: RunCommandRoot fills it in
  // once parsing is complete, before this runs, and keeps it alive until the command ends.
  auto run = [options, developmentKeys, contentUrl, &global] {
    // Everything up to the Play call is set first, since Play returns when the run is already
    // over.
    platform::DeploymentSettings::SetContentServerOverride(*contentUrl);
    platform::Log::Info("Random seed " + std::to_string(global.runSeed) + " (--seed " +
                        std::to_string(global.runSeed) + " replays this run)");
    ViredOradScene::SetDevelopmentKeys(*developmentKeys);
    VivaRodiZediScene::SetDevelopmentKeys(*developmentKeys);
    Play(*options);
  };
  // The callback's copy and the returned copy share one set of options; RunCommandRoot calls the
  // returned one just when no subcommand was parsed, so the game is not played twice.
  play->callback(run);
  return run;
}

}  // namespace reelhall::app
