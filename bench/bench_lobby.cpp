// The lobby: the cold start of `reelhall play` to the first drawn lobby frame (SDL's offscreen
// driver, the software renderer, 1280 x 720, the source tree's content; target <= 1 s), and one
// lobby frame on the headless backend (target <= 1 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameShell.h"
#include "app/PlayLoop.h"
#include "lobby/KoGameLobby.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using namespace reelhall;
constexpr double kFrame = 1.0 / 60;

bool LobbyIsOpen(app::GameShell& shell) {
  const platform::Node* root = shell.engine().scenes().activeSceneRoot();
  return root && root->GetComponent<KoGameLobby>();
}

// Each run starts on a fresh data folder, as a first start does: window, profile, scenes, the
// lobby built, its art rasterised and its first frame drawn.
void BM_ColdStartToFirstLobbyFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "reelhall-bench-lobby";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    platform::DataFolder::SetOverride(data);
    state.ResumeTiming();
    platform::SdlOptions window;
    window.contentRoot = app::PlayOptions::BuiltInContentRoot();
    window.offscreen = true;
    window.renderer = platform::RendererMode::Software;
    auto backend = platform::MakeSdlBackend(window);
    if (!backend) {
      state.SkipWithError("no SDL window");
      return;
    }
    app::GameShell shell(std::move(backend), window.contentRoot);
    shell.engine().RunFrame(kFrame);
    if (!LobbyIsOpen(shell)) {
      state.SkipWithError("the lobby did not open");
      return;
    }
  }
  platform::DataFolder::SetOverride(std::nullopt);
}
BENCHMARK(BM_ColdStartToFirstLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadlessLobbyFrame(benchmark::State& state) {
  platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "reelhall-bench-lobby-frame";
  platform::DataFolder::SetOverride(data);
  {
    app::GameShell shell(platform::MakeHeadlessBackend(), app::PlayOptions::BuiltInContentRoot());
    for (int i = 0; i < 10; ++i) shell.engine().RunFrame(kFrame);
    if (!LobbyIsOpen(shell)) {
      state.SkipWithError("the lobby did not open");
      return;
    }
    for (auto _ : state) shell.engine().RunFrame(kFrame);
  }
  platform::DataFolder::SetOverride(std::nullopt);
}
BENCHMARK(BM_HeadlessLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
