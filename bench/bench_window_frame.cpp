// Frame time of the farm machine in the game window while its reels spin: SDL's offscreen
// driver, the software renderer, 1280 x 720, the source tree's content. Target: <= 8 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameShell.h"
#include "app/PlayLoop.h"
#include "machine/KoReels.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/ViredOradScene.h"

namespace {

using namespace reelhall;

void PressSpace(platform::Engine& engine, platform::InputEvent::Kind kind) {
  platform::InputEvent event;
  event.kind = kind;
  event.key = platform::Key::Space;
  engine.input().Dispatch(event);
}

void BM_SpinningFarmMachineFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "reelhall-bench-window";
  platform::DataFolder::SetOverride(data);
  platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
  platform::SdlOptions window;
  window.contentRoot = app::PlayOptions::BuiltInContentRoot();
  window.offscreen = true;
  window.softwareRenderer = true;
  auto backend = platform::MakeSdlBackend(window);
  if (!backend) {
    state.SkipWithError("no SDL window");
    return;
  }
  {
    app::GameShell shell(std::move(backend), window.contentRoot, ViredOradScene::kName);
    platform::Engine& engine = shell.engine();
    constexpr double kFrame = 1.0 / 60;
    for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);  // rasters and text cached
    if (!KoReels::instance()) {
      state.SkipWithError("the farm machine did not open");
      return;
    }
    // The balance must last however many spins the benchmark runs.
    shell.profile().setCoins(int64_t{1} << 50);
    int64_t spinningFrames = 0;
    for (auto _ : state) {
      KoReels& reels = *KoReels::instance();
      if (reels.enable()) {  // idle: start the next spin, outside the timing
        state.PauseTiming();
        PressSpace(engine, platform::InputEvent::Kind::KeyDown);
        engine.RunFrame(kFrame);
        PressSpace(engine, platform::InputEvent::Kind::KeyUp);
        state.ResumeTiming();
      }
      engine.RunFrame(kFrame);
      ++spinningFrames;
    }
    state.counters["frames"] = double(spinningFrames);
  }
  platform::DataFolder::SetOverride(std::nullopt);
  std::filesystem::remove_all(data);
}

BENCHMARK(BM_SpinningFarmMachineFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
