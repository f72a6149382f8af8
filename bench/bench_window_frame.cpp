// Frame time of every machine in the game window: SDL's offscreen driver, the software renderer,
// 1280 x 720, the source tree's content (a pack machine comes through its loading screen from the
// packs the build serves). While its reels spin the target is at most 8 ms; at rest, where the
// backend paints no frame that repeats a settled one, at most 0.1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/GameShell.h"
#include "app/PlayLoop.h"
#include "machine/KoReels.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/DirediruvoScene.h"
#include "scenes/MelviDoranScene.h"
#include "scenes/NovaLirudiScene.h"
#include "scenes/RazidEdovuScene.h"
#include "scenes/ViredOradScene.h"
#include "scenes/VivaRodiZediScene.h"

namespace {

using namespace reelhall;

void PressSpace(platform::Engine& engine, platform::InputEvent::Kind kind) {
  platform::InputEvent event;
  event.kind = kind;
  event.key = platform::Key::Space;
  engine.input().Dispatch(event);
}

// A machine's window with the machine open and its art and text cached; nothing when the
// window or the machine cannot open (the benchmark is skipped with why).
class MachineWindow {
 public:
  static constexpr double kFrame = 1.0 / 60;

  MachineWindow(benchmark::State& state, const char* scene) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::DataFolder::SetOverride(_data);
    platform::SdlOptions window;
    window.contentRoot = app::PlayOptions::BuiltInContentRoot();
    window.offscreen = true;
    window.renderer = platform::RendererMode::Software;
    auto backend = platform::MakeSdlBackend(window);
    if (!backend) {
      state.SkipWithError("no SDL window");
      return;
    }
    _shell = std::make_unique<app::GameShell>(std::move(backend), window.contentRoot, scene);
    // A pack machine's loading screen fetches and unpacks off the frame loop: frames run until the
    // machine is up (at most 20 s), then 30 more cache its rasters and text.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!KoReels::instance() && std::chrono::steady_clock::now() < giveUp) {
      engine().RunFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int i = 0; i < 30; ++i) engine().RunFrame(kFrame);
    if (!KoReels::instance()) {
      state.SkipWithError("the machine did not open");
      _shell.reset();
    }
  }
  ~MachineWindow() {
    _shell.reset();
    platform::DataFolder::SetOverride(std::nullopt);
    std::filesystem::remove_all(_data);
  }

  bool open() const { return _shell != nullptr; }
  app::GameShell& shell() { return *_shell; }
  platform::Engine& engine() { return _shell->engine(); }
  int64_t paintedFrames() { return static_cast<platform::SdlBackend&>(engine().backend()).paintedFrames(); }

 private:
  platform::ScopedLogSink _quiet{[](platform::LogLevel, std::string_view) {}};
  std::filesystem::path _data = std::filesystem::temp_directory_path() / "reelhall-bench-window";
  std::unique_ptr<app::GameShell> _shell;
};

void BM_SpinningMachineFrame(benchmark::State& state, const char* scene) {
  MachineWindow window(state, scene);
  if (!window.open()) return;
  platform::Engine& engine = window.engine();
  // The balance must last however many spins the benchmark runs.
  window.shell().profile().setCoins(int64_t{1} << 50);
  const int64_t paintedBefore = window.paintedFrames();
  int64_t spinningFrames = 0;
  for (auto _ : state) {
    KoReels& reels = *KoReels::instance();
    if (reels.enable()) {  // idle: start the next spin, outside the timing
      state.PauseTiming();
      PressSpace(engine, platform::InputEvent::Kind::KeyDown);
      engine.RunFrame(MachineWindow::kFrame);
      PressSpace(engine, platform::InputEvent::Kind::KeyUp);
      state.ResumeTiming();
    }
    engine.RunFrame(MachineWindow::kFrame);
    ++spinningFrames;
  }
  state.counters["frames"] = double(spinningFrames);
  // Frames in which nothing moved go unpainted; this counts the others.
  state.counters["painted"] = double(window.paintedFrames() - paintedBefore);
}


// The machine at rest: every frame still runs the engine and walks the tree, but paints nothing.
void BM_IdleFarmMachineFrame(benchmark::State& state) {
  MachineWindow window(state, ViredOradScene::kName);
  if (!window.open()) return;
  const int64_t paintedBefore = window.paintedFrames();
  for (auto _ : state) window.engine().RunFrame(MachineWindow::kFrame);
  state.counters["painted"] = double(window.paintedFrames() - paintedBefore);
}

BENCHMARK_CAPTURE(BM_SpinningMachineFrame, Farm, ViredOradScene::kName)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_SpinningMachineFrame, Gems, VivaRodiZediScene::kName)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_SpinningMachineFrame, ClassicSeven, RazidEdovuScene::kName)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_SpinningMachineFrame, Zombie, DirediruvoScene::kName)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_SpinningMachineFrame, Moon, NovaLirudiScene::kName)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_SpinningMachineFrame, Mill, MelviDoranScene::kName)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_IdleFarmMachineFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
