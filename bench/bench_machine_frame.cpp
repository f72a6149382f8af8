/*
 * Times single frames of whole machine screens on the headless harness, without touching a save
 * file. Each spinning benchmark passes a machine file and a builder to SpinningFrames, which
 * builds the screen once and, with the timer paused, starts a new spin when the reels have stopped
 * and the machine allows it. The pick bonus has its own benchmark, which opens the bonus over the
 * gems machine and times it while no pick is made. Both kinds report the draws of the last frame.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "scenes/KoCSMachineScreen.h"
#include "scenes/KoLLGMachineScreen.h"
#include "scenes/KoMachineScreen.h"
#include "scenes/KoZLMachineScreen.h"
#include "scenes/NovaLirudiScene.h"
#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "platform/headless/Harness.h"
#include "state/KoGameSettings.h"
#include "state/SaveStorage.h"
#include "themes/gems/KoLLGBonusGame.h"
#include "themes/gems/KoLLGBonusGameSettings.h"

namespace reelhall {
namespace {

// The save file in memory: the benchmark must not write the player's profile.
class NullStorage final : public SaveStorage {
 public:
  // Nothing is ever found or read, so the settings start without a saved profile; writes report
  // success, so saving does not look like a failure.
  bool Exists(const std::filesystem::path&) override { return false; }
  std::optional<std::vector<uint8_t>> Read(const std::filesystem::path&) override { return std::nullopt; }
  bool Replace(const std::filesystem::path&, std::span<const uint8_t>) override { return true; }
  bool Delete(const std::filesystem::path&) override { return true; }
  bool Rename(const std::filesystem::path&, const std::filesystem::path&) override { return true; }
};

// Empty reel slots are skipped. True while even one reel turns, so a new spin waits for the last
// reel to stop.
bool Turning(const KoReels& reels) {
  for (KoReel* r : reels.reels)
    if (r && r->turning()) return true;
  return false;
}

using ScreenMaker = KoMachineScreen (*)(platform::Node& parent, const KoMachineDefinition& machine);

// The screen builders do not share one return type; these wrappers give them one signature, so
// SpinningFrames can take any of them as a plain function pointer.
KoMachineScreen PlainScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildMachineScreen(parent, machine);
}

// Only the common screen part is kept; the theme's other members are not needed to spin.
KoMachineScreen GemsScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildGemsMachineScreen(parent, machine).screen;
}

KoMachineScreen ZombieScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildZombieMachineScreen(parent, machine).screen;
}

KoMachineScreen MoonScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildMoonMachineScreen(parent, machine).screen;
}

KoMachineScreen ClassicSevenScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildClassicSevenMachineScreen(parent, machine).screen;
}

// One frame of a 5 x 3 machine with its panels while every reel scrolls.
void SpinningFrames(benchmark::State& state, const char* machineFile, ScreenMaker make) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  NullStorage storage;
  // Declared before the harness, so the settings and their storage are destroyed after the scene
  // that the harness owns.
  KoGameSettings settings(storage);
  settings.Awake();
  auto loaded = MachineLoader::FromFile(std::filesystem::path(REELHALL_SOURCE_DIR) / machineFile);
  if (!loaded.machine) {
    state.SkipWithError("the machine does not load");
    return;
  }
  platform::Harness harness;
  KoMachineScreen screen = make(harness.scene(), *loaded.machine);
  harness.advanceFrames(2);
  KoReels& reels = *screen.reels;
  int64_t frames = 0;
  for (auto _ : state) {
    // Stopped reels alone are not enough: until enable() allows a spin, the loop goes on timing
    // frames, so the machine can finish what follows a spin.
    if (!Turning(reels) && reels.enable()) {
      state.PauseTiming();
      // Refilled before each spin, so a long run cannot stall for lack of coins.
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

void BM_SpinningMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "content/machines/TestLines.json", PlainScreen);
}
BENCHMARK(BM_SpinningMachineFrame)->Unit(benchmark::kMicrosecond);

void BM_SpinningGemsMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "content/machines/VivaRodiZedi.json", GemsScreen);
}
BENCHMARK(BM_SpinningGemsMachineFrame)->Unit(benchmark::kMicrosecond);

// With its gamble, win pop-up and shining blocks.
void BM_ClassicSevenMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "content/machines/RazidEdovu.json", ClassicSevenScreen);
}
BENCHMARK(BM_ClassicSevenMachineFrame)->Unit(benchmark::kMicrosecond);

// With its own symbols, panels, grave bonus and gamble laid over it.
void BM_SpinningZombieMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "content/machines/Dirediruvo.json", ZombieScreen);
}
BENCHMARK(BM_SpinningZombieMachineFrame)->Unit(benchmark::kMicrosecond);

// 20 cells, each moon showing its value, and its bonus pieces.
void BM_SpinningMoonMachineFrame(benchmark::State& state) {
  SpinningFrames(state, "content/machines/NovaLirudi.json", MoonScreen);
}
BENCHMARK(BM_SpinningMoonMachineFrame)->Unit(benchmark::kMicrosecond);

// One frame of the pick bonus over the gems machine, its tiles dealt and waiting for a pick.
void BM_PickBonusFrame(benchmark::State& state) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  NullStorage storage;
  KoGameSettings settings(storage);
  settings.Awake();
  auto loaded =
      MachineLoader::FromFile(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/VivaRodiZedi.json");
  if (!loaded.machine) {
    state.SkipWithError("the gems machine does not load");
    return;
  }
  platform::Harness harness;
  // The whole gems struct is kept here, unlike in GemsScreen, because the bonus is reached through
  // it.
  KoLLGMachineScreen gems = BuildGemsMachineScreen(harness.scene(), *loaded.machine);
  harness.advanceFrames(2);
  gems.bonus.bonusGame->Appear(KoLLGBonusGameSettings(2));
  // Runs past the fade and the deal delay with half a second to spare, so that opening the bonus
  // is not part of the timed frames.
  harness.advance(KoLLGBonusGame::kFadeSeconds + KoLLGBonusGame::kDealDelaySeconds + 0.5);
  for (auto _ : state) harness.engine().RunFrame(1.0 / 60);
  state.counters["draws"] = static_cast<double>(harness.draws().lastFrame().size());
}
BENCHMARK(BM_PickBonusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
