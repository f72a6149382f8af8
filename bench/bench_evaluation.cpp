// Win evaluation speed on random grids of the test machines through the plain-grid view (what
// mass simulation uses), with the precomputed outcomes and by the rules alone. Linked with the
// maths core alone; the screen's evaluation is in bench_screen_evaluation.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchMachines.h"
#include "maths/KoMatchFinder.h"
#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoMachineOutcomes.h"

namespace reelhall {
namespace {

// `evaluator` either reads the grids through the machine's precomputed outcomes (what mass
// simulation does) or follows the rules cell by cell.
void Evaluate(benchmark::State& state, const KoMachineDefinition& m, KoGridEvaluator<>& evaluator,
              bool freeGame = false) {
  const auto grids = DrawGrids(m, 4096);
  size_t i = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const KoWinTotal& total = evaluator.Evaluate(m.lines, grids[i++ & 4095], m.wayPay, freeGame);
    hits += total.wins();
    benchmark::DoNotOptimize(total.lineBetMultiple());
  }
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void PlainGrid(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator(KoMachineOutcomes::Build(m));
  Evaluate(state, m, evaluator);
}

// Free games read their own tables (other scatter minima), on base-game grids here.
void PlainGridFreeGames(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator(KoMachineOutcomes::Build(m));
  Evaluate(state, m, evaluator, true);
}

void PlainGridByRules(benchmark::State& state, const char* name) {
  KoGridEvaluator<> evaluator;
  Evaluate(state, Machine(name), evaluator);
}

// Building the outcomes is a one-off cost per machine (and per simulation run).
void BuildOutcomes(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  for (auto _ : state) benchmark::DoNotOptimize(KoMachineOutcomes::Build(m));
}

BENCHMARK_CAPTURE(PlainGrid, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGrid, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(PlainGridFreeGames, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(BuildOutcomes, Lines5x3x20, "TestLines")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildOutcomes, Ways5x3x243, "TestWays")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
