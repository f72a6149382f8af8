/*
 * Adapts the shared match finder to the symbols of a machine screen. Each search wraps the
 * caller's symbolToCell in a grid, runs _finder over it and lets a sink copy the reported records
 * into a list the caller owns. The sink sets the order of that list. The static functions need no
 * search: they test pairs and turn recorded wins into coins.
 */
#include "machine/KoFindMatchManager.h"

#include <algorithm>

namespace reelhall {
namespace {

// Builds the result list of a machine screen in the evaluator's order.
class PaylineListSink {
 public:
  explicit PaylineListSink(KoPaylineList& list) : _list(list) {}
  // Way and scatter wins go to the front and line wins to the back: ways A then B followed by line
  // C give B, A, C.
  void Front(const KoWayPayPlayLine& record) { _list.insert(_list.begin(), std::make_unique<KoWayPayPlayLine>(record)); }
  void Front(const KoScatterPlayLine& record) {
    _list.insert(_list.begin(), std::make_unique<KoScatterPlayLine>(record));
  }
  void Back(const KoPayline& record) { _list.push_back(std::make_unique<KoPayline>(record)); }

 private:
  KoPaylineList& _list;
};

// Keeps records of one kind in the order they were found.
template <class Record>
class FoundOrderSink {
 public:
  explicit FoundOrderSink(std::vector<std::unique_ptr<Record>>& list) : _list(list) {}
  // Appends although it is called Front, the name the finder uses: A then B stays A, B here, while
  // PaylineListSink would give B, A.
  void Front(const Record& record) { _list.push_back(std::make_unique<Record>(record)); }

 private:
  std::vector<std::unique_ptr<Record>>& _list;
};

}  // namespace

KoFindMatchManager::Grid KoFindMatchManager::MakeGrid(int columns, int rows, const SymbolToCell& symbolToCell) {
  // A request for 0 columns becomes 1 and one for 12 becomes 8. The grid type is built on a
  // reference to symbolToCell, so a grid must not outlive that function; the callers here use it
  // within a single call.
  return Grid(std::clamp(columns, 1, KoPlainGrid::kMaxColumns), std::clamp(rows, 1, KoPlainGrid::kMaxRows),
              symbolToCell);
}

KoPaylineList KoFindMatchManager::GetPayLines(std::span<const KoLine> lines, int columns, int rows,
                                              const SymbolToCell& symbolToCell, bool isWayPay, bool freeGame) {
  KoPaylineList result;
  PaylineListSink sink(result);
  _finder.GetPayLines(lines, MakeGrid(columns, rows, symbolToCell), isWayPay, freeGame, sink);
  return result;
}

std::vector<std::unique_ptr<KoWayPayPlayLine>> KoFindMatchManager::CheckWayPay(int columns, int rows,
                                                                               const SymbolToCell& symbolToCell,
                                                                               bool freeGame) {
  std::vector<std::unique_ptr<KoWayPayPlayLine>> result;
  FoundOrderSink<KoWayPayPlayLine> sink(result);
  _finder.CheckWayPay(MakeGrid(columns, rows, symbolToCell), freeGame, sink);
  return result;
}

std::vector<std::unique_ptr<KoScatterPlayLine>> KoFindMatchManager::CheckScatter(int columns, int rows,
                                                                                 const SymbolToCell& symbolToCell,
                                                                                 bool freeGame) {
  std::vector<std::unique_ptr<KoScatterPlayLine>> result;
  FoundOrderSink<KoScatterPlayLine> sink(result);
  _finder.CheckScatter(MakeGrid(columns, rows, symbolToCell), freeGame, sink);
  return result;
}

bool KoFindMatchManager::WinningPair(const KoSymbol& symbol1, const KoSymbol& symbol2) {
  return WinningPair(symbol1, symbol2.type());
}

bool KoFindMatchManager::WinningPair(const KoSymbol& symbol1, KoSymbolType type) {
  // The first symbol's rule decides, so the order of the arguments can matter.
  return symbol1.Rule().Pairs(symbol1.type(), type);
}

int64_t KoFindMatchManager::WinAmountForPayline(const KoPayline& payline, double lineBet) {
  return KoTruncateCoins(payline.win * lineBet);
}

int64_t KoFindMatchManager::WinAmountForPaylines(const KoPaylineList& paylines, double lineBet) {
  // Fractions are summed before the single truncation: two wins of 1 at a line bet of 0.5 give 1
  // coin here, whereas WinAmountForPayline would give 0 for each. An empty list leaves the total
  // at 0.
  double total = 0;
  for (const auto& payline : paylines) total += payline->win * lineBet;
  return KoTruncateCoins(total);
}

}  // namespace reelhall
