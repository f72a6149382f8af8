/*
 * Works out a machine's exact figures by evaluating every combination of reel stops once. Run
 * numbers the stops of the leading columns as work items, and the worker threads take the numbers
 * from one shared counter. Each worker has its own Enumerator, which turns the other columns
 * through all their stops for an item, while its evaluator reports wins to a TypedWinTotal and
 * records to a PayingComboRecorder. Win sums are kept per item, but hits, records and the largest
 * win per worker. Run merges them after the workers, halves the scatter counts and divides by the
 * cycle.
 */
#include "simulation/FullCycle.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/KoMatchFinder.h"
#include "maths/fast/KoWindowCodes.h"
#include "simulation/MonteCarlo.h"
#include "simulation/StripWindows.h"
#include "simulation/WorkerThreads.h"

namespace reelhall {
namespace {

// Counts each paying record once by type and length from the evaluator's statistics hook. The
// hook hears a paying line or way once, a paying scatter twice (when it is judged and when it
// joins the result) and a scatter record without payout once; so scatters are kept only at
// lengths their rule pays and halved at the end.
struct PayingComboRecorder {
  std::array<RecordLengths, kSymbolTypeCount>* records = nullptr;
  const KoSymbolDictionary* symbols = nullptr;
  bool freeGame = false;

  void AddToCombo(KoSymbolType type, int comboIndex) {
    if (comboIndex < 0 || comboIndex >= RecordLengths::kLengths) return;
    if (SymbolCheck::IsScatter(type) && symbols->RuleOf(type).Win(comboIndex + 1, type, freeGame) <= 0) return;
    ++(*records)[static_cast<size_t>(type)].count[static_cast<size_t>(comboIndex)];
  }
  // Must run exactly once on the counts: 6 calls for a scatter length become 3 records, and a
  // second run would make them 1.
  static void HalveScatters(std::array<RecordLengths, kSymbolTypeCount>& records) {
    for (int type = 0; type < kSymbolTypeCount; ++type)
      if (SymbolCheck::IsScatter(type))
        for (int64_t& count : records[static_cast<size_t>(type)].count) count /= 2;
  }
};

using TypeSums = std::array<double, kSymbolTypeCount>;

// The win total that also adds each record's win to its type.
class TypedWinTotal : public KoWinTotal {
 public:
  // Sums over a whole item, not one combination: RunItem clears it before the first evaluation and
  // reads it after the last.
  TypeSums byType{};

  // Hides the base's Front instead of overriding it, as a template cannot be virtual; the
  // evaluator must therefore know the total by this type, which its template argument sees to.
  template <class Record>
  void Front(const Record& record) {
    KoWinTotal::Front(record);
    byType[static_cast<size_t>(record.type)] += record.win;
  }
  template <class Record>
  void Back(const Record& record) {
    KoWinTotal::Back(record);
    byType[static_cast<size_t>(record.type)] += record.win;
  }
};

struct ItemSums {
  double win = 0;
  double winSquared = 0;
  TypeSums byType{};  // line-bet multiples
};

// Cache-line aligned: workers written to side by side would slow each other down at every
// spin (false sharing).
class alignas(64) Enumerator {
 public:
  // The recorder keeps the address of this object's `records`, so an Enumerator must not be copied
  // or moved once built; Run holds each by pointer. The machine and the windows are kept by
  // reference and must outlive its use.
  Enumerator(const KoMachineDefinition& machine, const KoWindowCodes& windows, bool freeGame)
      : _machine(machine),
        _windows(windows),
        _freeGame(freeGame),
        _unitBet(static_cast<double>(MonteCarlo::UnitBet(machine))),
        _grid(machine.columns, machine.rows, machine.dictionary),
        _stops(static_cast<size_t>(windows.columns()), 0),
        _evaluator(PayingComboRecorder{&records, &machine.dictionary, freeGame}) {}

  std::array<RecordLengths, kSymbolTypeCount> records{};
  int64_t hits = 0;
  double largestWin = 0;

  // Every combination whose leading columns (one or two) are given by `item`: the columns after
  // them turn like an odometer, the last one fastest.
  ItemSums RunItem(int64_t item, int leading) {
    const int columns = _windows.columns();
    // The item number is read as digits, the last leading column lowest. With strips of 30 and 32
    // stops, item 70 gives column 1 the stop 70 % 32 = 6 and column 0 the stop 70 / 32 = 2.
    int64_t rest = item;
    for (int column = leading - 1; column >= 0; --column) {
      const int stops = _windows.stops(column);
      _stops[static_cast<size_t>(column)] = static_cast<int>(rest % stops);
      rest /= stops;
    }
    for (int column = leading; column < columns; ++column) _stops[static_cast<size_t>(column)] = 0;
    ItemSums sums;
    _evaluator.total().byType.fill(0);
    // With no columns left to turn, the item is a single combination. The loop below would turn a
    // leading column instead and count combinations that belong to other items.
    if (leading == columns) {
      Evaluate(sums);
      sums.byType = _evaluator.total().byType;
      return sums;
    }
    const int last = columns - 1;
    int& lastStop = _stops[static_cast<size_t>(last)];
    while (true) {
      for (lastStop = 0; lastStop < _windows.stops(last); ++lastStop) Evaluate(sums);
      lastStop = 0;
      int column = last - 1;
      // A column that reaches its strip length goes back to 0 and carries into the column on its
      // left. When the carry passes into the leading columns, every combination of the item has
      // been evaluated.
      while (column >= leading && ++_stops[static_cast<size_t>(column)] == _windows.stops(column)) {
        _stops[static_cast<size_t>(column)] = 0;
        --column;
      }
      if (column < leading) {
        sums.byType = _evaluator.total().byType;
        return sums;
      }
    }
  }

 private:
  void Evaluate(ItemSums& sums) {
    const TypedWinTotal& total = _evaluator.Evaluate(_windows, _stops, _machine.lines, _freeGame, _grid);
    if (!total.wins()) return;
    ++hits;
    // Turned into total bets before squaring: a multiple of 50 at a unit bet of 25 adds 2 to the
    // wins and 4 to the squares.
    const double win = total.lineBetMultiple() / _unitBet;
    sums.win += win;
    sums.winSquared += win * win;
    largestWin = std::max(largestWin, win);
  }

  const KoMachineDefinition& _machine;
  const KoWindowCodes& _windows;
  bool _freeGame;
  double _unitBet;
  KoPlainGrid _grid;  // for the grids only the rules can judge
  std::vector<int> _stops;
  KoGridEvaluator<PayingComboRecorder, TypedWinTotal> _evaluator;
};

}  // namespace

// Rounding can push the difference just below zero when wins hardly vary, and the square root
// would then be NaN.
double FullCycleFigures::standardDeviation() const { return std::sqrt(std::max(0.0, meanSquare - rtp * rtp)); }

int RecordLengths::Longest() const {
  for (int length = kLengths; length > 0; --length)
    if (count[static_cast<size_t>(length - 1)] != 0) return length;
  return 0;
}

// `length` counts from 1 and the array from 0. Lengths outside the table, or an empty cycle, give
// 0.
double FullCycleFigures::RecordsPerSpin(KoSymbolType type, int length) const {
  if (cycle <= 0 || length < 1 || length > RecordLengths::kLengths) return 0;
  return static_cast<double>(records[static_cast<size_t>(type)].count[static_cast<size_t>(length - 1)]) / cycle;
}

double FullCycleFigures::ShareOfReturn(KoSymbolType type) const {
  return rtp > 0 ? returnOf[static_cast<size_t>(type)] / rtp : 0;
}

int FullCycleFigures::LongestRecord() const {
  int longest = 0;
  for (const RecordLengths& lengths : records) longest = std::max(longest, lengths.Longest());
  return longest;
}

FullCycleFigures FullCycle::Run(const KoMachineDefinition& machine, bool freeGame, int threads,
                                const std::function<void(double done, double cycle)>& progress, bool expandWilds) {
  const StripWindows windows(machine, freeGame, expandWilds);
  FullCycleFigures figures;
  figures.cycle = windows.cycle();
  const int leading = std::min(2, machine.columns);
  int64_t items = 1;
  for (int column = 0; column < leading; ++column) items *= windows.stops(column);

  // Per-item sums added in item order keep the figures identical whatever the threads.
  std::vector<ItemSums> itemSums(static_cast<size_t>(items));
  // At least one worker even for a thread count of 0 or less, and never more workers than items.
  const int workers = static_cast<int>(std::clamp<int64_t>(threads, 1, items));
  std::vector<std::unique_ptr<Enumerator>> enumerators;
  const KoWindowCodes codes(KoMachineOutcomes::Build(machine), windows.columnWindows(), windows.rows());
  for (int i = 0; i < workers; ++i) enumerators.push_back(std::make_unique<Enumerator>(machine, codes, freeGame));
  std::atomic<int64_t> next{0};
  std::atomic<int64_t> itemsDone{0};
  const double perItem = figures.cycle / static_cast<double>(items);
  RunWorkerThreads(
      workers,
      [&](int worker) {
        // The atomic counter gives each item to one worker only, and each item has its own slot in
        // itemSums, so no lock is needed. A worker stops at the first number past the end.
        for (int64_t item = next++; item < items; item = next++) {
          itemSums[static_cast<size_t>(item)] = enumerators[static_cast<size_t>(worker)]->RunItem(item, leading);
          ++itemsDone;
        }
      },
      progress ? std::function<void()>([&] { progress(static_cast<double>(itemsDone.load()) * perItem, figures.cycle); })
               : nullptr);

  double win = 0;
  double winSquared = 0;
  TypeSums byType{};
  for (const ItemSums& sums : itemSums) {
    win += sums.win;
    winSquared += sums.winSquared;
    for (size_t type = 0; type < byType.size(); ++type) byType[type] += sums.byType[type];
  }
  // Whole-number counts and a maximum come out the same in any order, so these can be merged per
  // worker although the split of items between workers varies.
  for (const auto& enumerator : enumerators) {
    figures.hits += enumerator->hits;
    figures.largestWin = std::max(figures.largestWin, enumerator->largestWin);
    for (size_t i = 0; i < figures.records.size(); ++i)
      for (size_t k = 0; k < figures.records[i].count.size(); ++k)
        figures.records[i].count[k] += enumerator->records[i].count[k];
  }
  PayingComboRecorder::HalveScatters(figures.records);
  figures.rtp = win / figures.cycle;
  figures.meanSquare = winSquared / figures.cycle;
  const double unitBet = static_cast<double>(MonteCarlo::UnitBet(machine));
  // The sums by type are still in line-bet multiples, unlike `win`, so the unit bet is divided out
  // here: 100 at a unit bet of 25 over 1000 combinations is 0.004.
  for (size_t type = 0; type < byType.size(); ++type) figures.returnOf[type] = byType[type] / unitBet / figures.cycle;
  return figures;
}

}  // namespace reelhall
