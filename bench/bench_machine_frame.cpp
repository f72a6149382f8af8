#include <benchmark/benchmark.h>

#include <filesystem>

#include "scenes/KoMachineScreen.h"
#include "scenes/NovaLirudiScene.h"
#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "platform/headless/Harness.h"
#include "state/KoGameSettings.h"
#include "state/SaveStorage.h"

namespace reelhall {
namespace {

// The save file in memory: the benchmark must not write the player's profile.
class NullStorage final : public SaveStorage {
 public:
  bool Exists(const std::filesystem::path&) override { return false; }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path&) override { return std::nullopt; }
  bool Replace(const std::filesystem::path&, std::span<const uint8_t>) override { return true; }
  bool Delete(const std::filesystem::path&) override { return true; }
  bool Rename(const std::filesystem::path&, const std::filesystem::path&) override { return true; }
};

bool Turning(const KoReels& reels) {
  for (KoReel* r : reels.reels)
    if (r && r->turning()) return true;
  return false;
}

// Frames of a machine screen (`build` makes it from the content file `file`) while every reel
// scrolls.
template <class Build>
void SpinningFrames(benchmark::State& state, const char* file, Build build) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  NullStorage storage;
  KoGameSettings settings(storage);
  settings.Awake();
  auto loaded = MachineLoader::FromFile(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / file);
  if (!loaded.machine) {
    state.SkipWithError("the machine does not load");
    return;
  }
  platform::Harness harness;
  KoMachineScreen screen = build(harness.scene(), *loaded.machine);
  harness.advanceFrames(2);
  KoReels& reels = *screen.reels;
  int64_t frames = 0;
  for (auto _ : state) {
    if (!Turning(reels) && reels.enable()) {
      state.PauseTiming();
      screen.bottomPanel->coins->setBank(1000000);
      reels.Spin();
      // Past the lift of the last reel: from here on all five reels scroll.
      harness.advance(0.7);
      state.ResumeTiming();
    }
    harness.engine().RunFrame(1.0 / 60);
    ++frames;
  }
  state.counters["draws"] = static_cast<double>(harness.draws().lastFrame().size());
  benchmark::DoNotOptimize(frames);
}

// One frame of the 5 x 3 test machine with its panels while every reel scrolls.
void BM_SpinningMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "TestLines.json",
                 [](platform::Node& parent, const KoMachineDefinition& m) { return BuildMachineScreen(parent, m); });
}
BENCHMARK(BM_SpinningMachineFrame)->Unit(benchmark::kMicrosecond);

// One frame of the moon machine: 20 cells, each moon showing its value, and its bonus pieces.
void BM_SpinningMoonMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "NovaLirudi.json", [](platform::Node& parent, const KoMachineDefinition& m) {
    return BuildMoonMachineScreen(parent, m).screen;
  });
}
BENCHMARK(BM_SpinningMoonMachineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
