// Win evaluation speed on random grids of the test machines through the plain-grid view (what
// mass simulation uses), with the precomputed outcomes and by the rules alone. Linked with the
// maths core alone; the screen's evaluation is in bench_screen_evaluation.
#include <benchmark/benchmark.h>

#include <span>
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
              std::span<const KoLine> lines, bool freeGame = false) {
  const auto grids = DrawGrids(m, 4096);
  size_t i = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const KoWinTotal& total = evaluator.Evaluate(lines, grids[i++ & 4095], m.wayPay, freeGame);
    hits += total.wins();
    benchmark::DoNotOptimize(total.lineBetMultiple());
  }
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

// The outcomes know their own copy of the lines at a glance.
void PlainGrid(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator(KoMachineOutcomes::Build(m));
  Evaluate(state, m, evaluator, evaluator.outcomes()->payLines());
}

// Lines equal to theirs but not theirs (the machine's) are compared cell by cell first.
void PlainGridOtherLines(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator(KoMachineOutcomes::Build(m));
  Evaluate(state, m, evaluator, m.lines);
}

// Free games read their own tables (other scatter minima), on base-game grids here.
void PlainGridFreeGames(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator(KoMachineOutcomes::Build(m));
  Evaluate(state, m, evaluator, evaluator.outcomes()->payLines(), true);
}

void PlainGridByRules(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  KoGridEvaluator<> evaluator;
  Evaluate(state, m, evaluator, m.lines);
}

// Building the outcomes is a one-off cost per machine (and per simulation run).
void BuildOutcomes(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  for (auto _ : state) benchmark::DoNotOptimize(KoMachineOutcomes::Build(m));
}

BENCHMARK_CAPTURE(PlainGrid, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGrid, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(PlainGridOtherLines, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridFreeGames, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(BuildOutcomes, Lines5x3x20, "TestLines")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildOutcomes, Ways5x3x243, "TestWays")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
