// Win evaluation speed through symbol nodes, as a machine screen evaluates a stopped grid.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMachines.h"
#include "machine/KoFindMatchManager.h"
#include "machine/KoSymbol.h"

namespace reelhall {
namespace {

void SymbolNodes(benchmark::State& state, const char* name) {
  const KoMachineDefinition& m = Machine(name);
  // The grids are drawn before the timing starts. Their number must stay a power of two, since i &
  // 255 wraps the index: after 255 comes 0.
  const auto grids = DrawGrids(m, 256);
  std::vector<std::unique_ptr<KoSymbol>> nodes;
  // Nodes are stored column by column, the order the lookup below relies on: with 3 rows, column 2
  // row 1 is node 2 * 3 + 1 = 7.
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
  size_t i = 0;
  for (auto _ : state) {
    // As a prediction does: hidden type changes, then the win records.
    const KoPlainGrid& grid = grids[i++ & 255];
    for (auto& node : nodes) node->SetType(grid.Get(node->cell()), true);
    auto wins = manager.GetPayLines(m.lines, m.columns, m.rows, symbolToCell, m.wayPay, false);
    benchmark::DoNotOptimize(KoFindMatchManager::WinAmountForPaylines(wins, 1));
  }
  // kIsRate divides the iteration count by the measured time, and each iteration evaluates one
  // grid.
  state.counters["evaluations/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(SymbolNodes, Lines5x3x20, "TestLines");
BENCHMARK_CAPTURE(SymbolNodes, Ways5x3x243, "TestWays");

}  // namespace
}  // namespace reelhall

BENCHMARK_MAIN();
