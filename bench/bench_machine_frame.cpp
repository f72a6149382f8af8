#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "scenes/KoMachineScreen.h"
#include "scenes/KoZLMachineScreen.h"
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

// Frames of a built machine screen while every reel scrolls, spinning again whenever the
// reels come to rest.
void SpinFrames(benchmark::State& state, platform::Harness& harness, const KoMachineScreen& screen) {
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

std::optional<KoMachineDefinition> LoadMachine(benchmark::State& state, const char* file) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  auto loaded = MachineLoader::FromFile(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / file);
  if (!loaded.machine) state.SkipWithError("the machine does not load");
  return std::move(loaded.machine);
}

// One frame of the 5 x 3 test machine with its panels while every reel scrolls.
void BM_SpinningMachineFrame(benchmark::State& state) {
  NullStorage storage;
  KoGameSettings settings(storage);
  settings.Awake();
  const std::optional<KoMachineDefinition> machine = LoadMachine(state, "TestLines.json");
  if (!machine) return;
  platform::Harness harness;
  SpinFrames(state, harness, BuildMachineScreen(harness.scene(), *machine));
}
BENCHMARK(BM_SpinningMachineFrame)->Unit(benchmark::kMicrosecond);

// The zombie machine with its own symbols, panels, grave bonus and gamble laid over it.
void BM_SpinningZombieMachineFrame(benchmark::State& state) {
  NullStorage storage;
  KoGameSettings settings(storage);
  settings.Awake();
  const std::optional<KoMachineDefinition> machine = LoadMachine(state, "Dirediruvo.json");
  if (!machine) return;
  platform::Harness harness;
  SpinFrames(state, harness, BuildZombieMachineScreen(harness.scene(), *machine).screen);
}
BENCHMARK(BM_SpinningZombieMachineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
