// Win evaluation speed on random grids of the test machines: through the plain-grid view (what
// mass simulation uses; with the precomputed outcomes and by the rules alone) and through symbol
// nodes (what a machine screen uses).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/KoFindMatchManager.h"
#include "engine/KoMachineOutcomes.h"
#include "engine/KoMatchFinder.h"
#include "engine/KoReelStrips.h"
#include "engine/MachineLoader.h"
#include "platform/Random.h"

namespace reelhall {
namespace {

const KoMachineDefinition& Machine(const char* name) {
  static std::vector<std::unique_ptr<KoMachineDefinition>> loaded;
  for (const auto& m : loaded)
    if (m->name == name) return *m;
  const auto file = std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / (std::string(name) + ".json");
  auto result = MachineLoader::FromFile(file);
  if (!result.machine) std::abort();
  loaded.push_back(std::make_unique<KoMachineDefinition>(std::move(*result.machine)));
  return *loaded.back();
}

// Grids drawn from the machine's strips, as a simulation draws them; drawn ahead so only the
// evaluation is timed.
std::vector<KoPlainGrid> DrawGrids(const KoMachineDefinition& m, int count) {
  platform::Random random(1234);
  std::vector<KoReelStrips> reels(m.columns);
  for (int column = 0; column < m.columns; ++column) {
    reels[column].setColumn(column);
    reels[column].SetReelStrips(m.reelStrips[column], m.reelStripsFS[column]);
    reels[column].ParseStrips(m.name, random);
  }
  std::vector<KoPlainGrid> grids(count, KoPlainGrid(m.columns, m.rows, m.dictionary));
  for (auto& grid : grids) {
    for (int column = 0; column < m.columns; ++column) {
      reels[column].SetRandomReelStartPosition(random);
      grid.SetColumn(column, reels[column].GetSymbolIDsAtEnd(m.timings.minSpinDuration, m.timings.eachReelStopDelay));
    }
  }
  return grids;
}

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

void SymbolNodes(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  const auto grids = DrawGrids(m, 256);
  std::vector<std::unique_ptr<KoSymbol>> nodes;
  for (int c = 0; c < m.columns; ++c)
    for (int r = 0; r < m.rows; ++r) {
      nodes.push_back(std::make_unique<KoSymbol>(m.symbols));
      nodes.back()->Awake();
      nodes.back()->setCell({c, r});
    }
  const KoFindMatchManager::SymbolToCell symbolToCell = [&](KoCell cell) {
    return nodes[cell.column * m.rows + cell.row].get();
  };
  KoFindMatchManager manager;
  manager.SetGridSize(m.columns, m.rows);
  size_t i = 0;
  for (auto _ : state) {
    // As a prediction does: hidden type changes, then the win records.
    const KoPlainGrid& grid = grids[i++ & 255];
    for (auto& node : nodes) node->SetType(grid.Get(node->cell()), true);
    auto wins = manager.GetPayLines(m.lines, symbolToCell, m.wayPay, false);
    benchmark::DoNotOptimize(KoFindMatchManager::WinAmountForPaylines(wins, 1));
  }
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(PlainGrid, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGrid, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(PlainGridFreeGames, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(PlainGridByRules, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(SymbolNodes, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(SymbolNodes, Ways5x3x243, "TestWays");
BENCHMARK_CAPTURE(BuildOutcomes, Lines5x3x20, "TestLines")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildOutcomes, Ways5x3x243, "TestWays")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
