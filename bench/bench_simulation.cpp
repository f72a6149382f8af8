// Speed of the designers' tools on the farm machine (5x3, 20 lines): mass simulation through the
// real evaluator on one thread and on 15, whole rounds (free games and the mill included) on 1 to
// 15 threads, a plain full-cycle loop over the farm's own strips on one thread (what the base
// simulation is measured against) and the same evaluation on random stops, the enumeration
// analyze runs over them and over five 40-stop strips, and per-reel counting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "maths/MachineLoader.h"
#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/fast/KoWindowCodes.h"
#include "platform/base/Files.h"
#include "simulation/FullCycle.h"
#include "simulation/MonteCarlo.h"
#include "simulation/ReelCounting.h"
#include "simulation/StopDraw.h"
#include "simulation/StripWindows.h"
#include "simulation/WholeRounds.h"

namespace reelhall {
namespace {

nlohmann::json FarmJson() {
  const auto file = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines/ViredOrad.json";
  return nlohmann::json::parse(*platform::Files::ReadAllText(file));
}

// Goes through JSON text so that an edited document passes the same loader as a machine file. A
// machine that does not load aborts the run, as there would be nothing to measure.
KoMachineDefinition Load(const nlohmann::json& json) {
  auto result = MachineLoader::FromText(json.dump(), "bench");
  if (!result.machine) std::abort();
  return std::move(*result.machine);
}

const KoMachineDefinition& Farm() {
  static const KoMachineDefinition machine = Load(FarmJson());
  return machine;
}

// The farm machine with every strip stretched to 40 stops (its own symbols, repeated).
const KoMachineDefinition& Farm40() {
  static const KoMachineDefinition machine = [] {
    nlohmann::json json = FarmJson();
    for (auto& reel : json["reels"]) {
      // Splits the strip at whitespace and repeats it from the start until it has 40 entries. With
      // three symbols A B C, entry 39 is A, since 39 % 3 = 0. The strip must name at least one
      // symbol, because its length is the divisor.
      std::istringstream in(reel["strip"].get<std::string>());
      std::vector<std::string> ids{std::istream_iterator<std::string>(in), {}};
      std::string strip;
      for (size_t i = 0; i < 40; ++i) strip += (i ? " " : "") + ids[i % ids.size()];
      reel["strip"] = strip;
      // Both strips are replaced, so the free-game strip has 40 stops too.
      reel["freeStrip"] = strip;
    }
    return Load(json);
  }();
  return machine;
}

// The first benchmark argument is the number of spins per run, the second the number of threads.
void MonteCarloSpins(benchmark::State& state) {
  MonteCarloSettings settings;
  settings.spins = state.range(0);
  settings.threads = static_cast<int>(state.range(1));
  settings.totalBet = 1000;
  settings.probRejectZero = 0.05f;
  for (auto _ : state) {
    settings.seed = static_cast<uint64_t>(state.iterations());
    benchmark::DoNotOptimize(MonteCarlo::Run(Farm(), settings).tally.creditsWon);
  }
  // One iteration is a whole run, so the rate counts spins times iterations.
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(settings.spins) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
// 300 million spins over 15 threads is 20 million a thread, the same share as in the single-thread
// case. Real time is needed because the main thread's CPU time would miss the workers.
BENCHMARK(MonteCarloSpins)->Args({20'000'000, 1})->Args({300'000'000, 15})->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole rounds at bet step 0; spins counts every paid spin (re-draws not) and every free spin.
void WholeRoundSpins(benchmark::State& state) {
  WholeRoundSettings settings;
  settings.rounds = state.range(0);
  settings.threads = static_cast<int>(state.range(1));
  settings.totalBet = 1000;
  settings.probRejectZero = 0.05f;
  double spins = 0;
  for (auto _ : state) {
    settings.seed = static_cast<uint64_t>(state.iterations());
    const WholeRoundResult result = WholeRounds::Run(Farm(), settings);
    spins += static_cast<double>(result.tally.rounds + result.tally.freeSpins);
  }
  state.counters["spins/s"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
}
// 20 M rounds a thread, so the scaling from 1 to 15 threads reads off spins/s directly.
BENCHMARK(WholeRoundSpins)
    ->Apply([](benchmark::internal::Benchmark* bench) {
      for (const int threads : {1, 2, 4, 8, 15}) bench->Args({20'000'000 * int64_t{threads}, threads});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void FullCycleFarm(benchmark::State& state) {
  double cycle = 0;
  for (auto _ : state) cycle = FullCycle::Run(Farm(), false, 1).cycle;
  state.counters["combinations/s"] =
      benchmark::Counter(cycle * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullCycleFarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain loop the base simulation is measured against: every combination of the farm's base
// strips through the same evaluator and stop codes, the last reel fastest, summing the wins and
// nothing else, on one thread.
void PlainFullCycleFarm(benchmark::State& state) {
  const KoMachineDefinition& machine = Farm();
  const StripWindows windows(machine, false);
  const KoWindowCodes codes(KoMachineOutcomes::Build(machine), windows.columnWindows(), windows.rows());
  KoGridEvaluator<> evaluator;
  KoPlainGrid grid(machine.columns, machine.rows, machine.dictionary);
  const int columns = codes.columns();
  std::vector<int> stops(static_cast<size_t>(columns), 0);
  for (auto _ : state) {
    double win = 0;
    int64_t hits = 0;
    while (true) {
      for (int& last = stops.back(); last < codes.stops(columns - 1); ++last) {
        const KoWinTotal& total = evaluator.Evaluate(codes, stops, machine.lines, false, grid);
        win += total.lineBetMultiple();
        hits += total.wins();
      }
      stops.back() = 0;
      int column = columns - 2;
      while (column >= 0 && ++stops[static_cast<size_t>(column)] == codes.stops(column)) stops[static_cast<size_t>(column--)] = 0;
      if (column < 0) break;
    }
    benchmark::DoNotOptimize(win);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["combinations/s"] =
      benchmark::Counter(windows.cycle() * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlainFullCycleFarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain loop's evaluation on randomly drawn stops instead, still without the re-draw control
// or statistics: what the base simulation's speed owes to the stops' order alone.
void PlainRandomStopsFarm(benchmark::State& state) {
  const KoMachineDefinition& machine = Farm();
  const StripWindows windows(machine, false);
  const KoWindowCodes codes(KoMachineOutcomes::Build(machine), windows.columnWindows(), windows.rows());
  KoGridEvaluator<> evaluator;
  KoPlainGrid grid(machine.columns, machine.rows, machine.dictionary);
  std::vector<int> stops(static_cast<size_t>(codes.columns()), 0);
  const StopDraw draw(codes);
  platform::Random random(7);
  constexpr int64_t kSpins = 20'000'000;
  for (auto _ : state) {
    double win = 0;
    for (int64_t i = 0; i < kSpins; ++i) {
      const int64_t liveAt = draw.Draw(random, stops).liveAt;
      win += evaluator.Evaluate(codes, stops, machine.lines, false, grid, liveAt).lineBetMultiple();
    }
    benchmark::DoNotOptimize(win);
  }
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(kSpins) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlainRandomStopsFarm)->Unit(benchmark::kMillisecond)->UseRealTime();

void FullCycle40Stops(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  double cycle = 0;
  // Each run covers the same machine, so the last cycle size stands for all of them; five 40-stop
  // reels give 40^5 = 102,400,000 combinations.
  for (auto _ : state) cycle = FullCycle::Run(Farm40(), false, threads).cycle;
  state.counters["combinations/s"] =
      benchmark::Counter(cycle * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullCycle40Stops)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

// Uses the same stretched machine as the full cycle, so the two times can be compared directly.
void PerReelCounting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReelCounting::Run(Farm40(), false).rtp);
}
BENCHMARK(PerReelCounting)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
