// One profile save: serialize the record and replace "settings.dat" atomically (with its flush).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/base/DataFolder.h"
#include "state/KoGameSettings.h"
#include "state/KoTimer.h"
#include "state/SaveFileWriter.h"

namespace {

using namespace reelhall;

// Gives the same path on every call within a process, so the setup and the clean-up in main agree
// on it.
std::filesystem::path benchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("reelhall-bench-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// A played profile with both lobby timers running.
KoGameSettings& playedProfile() {
  static KoGameSettings settings;
  // The static initialiser runs once, so both benchmarks and all repetitions share one profile.
  // The folder override comes ahead of Awake and every save, which keeps the saved files in the
  // bench folder.
  static bool ready = [] {
    platform::DataFolder::SetOverride(benchFolder());
    settings.Awake();
    settings.data->coins = 4'321'000;
    settings.data->level = 37;
    settings.data->selectedTheme = "ViredOrad";
    const KoTimer wheel(settings.data->installDate, 24, "wheel");
    const KoTimer present(settings.data->installDate, TimeSpan::FromMinutes(30), "present");
    settings.AddTimer(&wheel);
    settings.AddTimer(&present);
    return true;
  }();
  (void)ready;
  return settings;
}

void BM_Save(benchmark::State& state) {
  KoGameSettings& settings = playedProfile();
  for (auto _ : state) settings.Save();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same record without the file work, so BM_Save minus this is roughly the cost of replacing
// the file.
void BM_SerializeOnly(benchmark::State& state) {
  KoGameSettings& settings = playedProfile();
  for (auto _ : state) benchmark::DoNotOptimize(SaveFileWriter::Write(*settings.data));
}
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

// A main of its own leaves room to delete the folder after the last benchmark. With the error code
// a failed deletion does not throw, and the exit code stays 0.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(benchFolder(), ignored);
  return 0;
}
