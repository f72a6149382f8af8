#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/KoLine.h"
#include "maths/KoPayline.h"

namespace reelhall {

// The coin total of win multiples at a line bet: the fraction is dropped (toward zero).
inline int64_t KoTruncateCoins(double coins) {
  constexpr double kLimit = 9.2e18;  // keeps the conversion defined for absurd totals
  return static_cast<int64_t>(std::clamp(coins, -kLimit, kLimit));
}

// The rules path of win evaluation: the reference every faster path is checked against (the
// outcome tables of maths/fast/ are filled by running this code and compared with it on random
// and exhaustive grids by the tests).
//
// Win evaluation of one grid: every pay-line or way win and every scatter win, by the rules of
// the win records. It hands the wins to a sink in the order it finds them, telling which ones go
// to the front of the result list (ways, scatters) and which to the back (lines), so a machine
// screen can build its list of records and a simulation can just add up, through the same code.
// `Stats` receives (type, match count - 1) of the combinations the rules record.
// Reuse one finder per thread: it keeps its working records between calls and never allocates.
//
// A sink provides:
//   void Front(const KoWayPayPlayLineOf<Symbol>&);   a way win, inserted at the front
//   void Front(const KoScatterPlayLineOf<Symbol>&);  a scatter win, inserted at the front
//   void Back(const KoPaylineOf<Symbol>&);           a line win, appended
template <KoGridView Grid, class Stats = KoNoStats>
class KoMatchFinder {
 public:
  using Symbol = typename Grid::Symbol;
  using Payline = KoPaylineOf<Symbol>;
  using ScatterLine = KoScatterPlayLineOf<Symbol>;
  using WayLine = KoWayPayPlayLineOf<Symbol>;

  explicit KoMatchFinder(Stats stats = {}) : _stats(std::move(stats)) {}

  Stats& stats() { return _stats; }

  // Result order: scatter wins (the last found first), then the line wins in line order or the
  // way wins in reverse order of finding.
  template <class Sink>
  void GetPayLines(std::span<const KoLine> lines, const Grid& grid, bool isWayPay, bool freeGame, Sink& sink) {
    if (isWayPay) {
      CheckWayPay(grid, freeGame, sink);
    } else {
      for (const KoLine& line : lines) CheckLine(line, grid, freeGame, sink);
    }
    CheckScatterResult(grid, freeGame, sink);
  }

  // One pay line's win, handed to the back of the result.
  template <class Sink>
  void CheckLine(const KoLine& line, const Grid& grid, bool freeGame, Sink& sink) {
    _line.Reset(&line);
    for (const KoCell cell : line.line)
      if (!_line.AddSymbol(grid, grid.At(cell))) break;
    _line.UpdateWinAmount(freeGame, false, grid);
    _line.UpdateToHighestPayingWin(freeGame, grid);
    if (_line.isWin(freeGame, false, grid, _stats)) sink.Back(_line);
  }

  // The scatter wins as a full evaluation adds them to its result (recorded once more as they
  // join it).
  template <class Sink>
  void CheckScatterResult(const Grid& grid, bool freeGame, Sink& sink) {
    RecordingSink<Sink> scatters{sink, _stats};
    CheckScatter(grid, freeGame, scatters);
  }

  // The way wins, in the order their ways were started (column 0, bottom row first).
  template <class Sink>
  void CheckWayPay(const Grid& grid, bool freeGame, Sink& sink) {
    _wayCount = 0;
    _wayOf.fill(-1);
    _alive.fill(false);
    for (int column = 0; column < grid.columns(); ++column) {
      for (int row = 0; row < grid.rows(); ++row) {
        const Symbol symbol = grid.At({column, row});
        const KoSymbolType type = grid.Type(symbol);
        const int typeIndex = static_cast<int>(type);
        if (static_cast<unsigned>(typeIndex) >= kSymbolTypeCount) continue;  // belongs to no way
        const int way = _wayOf[typeIndex];
        if (column == 0 && way < 0) {
          // Scatters never start a way; a wild in column 0 starts one of its own.
          if (SymbolCheck::IsScatter(type) || _wayCount == kMaxWays) continue;
          WayLine& started = _ways[_wayCount];
          started.Reset();
          started.AddSymbol(grid, symbol);
          started.type = type;
          _wayTypes[_wayCount] = type;
          _wayOf[typeIndex] = _wayCount++;
          _alive[typeIndex] = true;
        } else if (way >= 0 && _alive[typeIndex]) {
          AddToWay(_ways[way], grid, symbol, column);
        } else if (SymbolCheck::IsWild(type)) {
          // A wild helps every live way only where no way of its own type lives.
          for (int i = 0; i < _wayCount; ++i)
            if (_alive[static_cast<int>(_wayTypes[i])]) AddToWay(_ways[i], grid, symbol, column);
        }
      }
      for (int i = 0; i < _wayCount; ++i)
        if (_ways[i].count() <= column) _alive[static_cast<int>(_wayTypes[i])] = false;
    }
    for (int i = 0; i < _wayCount; ++i) {
      _ways[i].UpdateWinAmount(freeGame, true, grid);
      if (_ways[i].isWin(freeGame, true, grid, _stats)) sink.Front(_ways[i]);
    }
  }

  // The scatter wins, one record per scatter type in the order the types are first met
  // (rows from the bottom, each row from the left).
  template <class Sink>
  void CheckScatter(const Grid& grid, bool freeGame, Sink& sink) {
    _scatterCount = 0;
    _scatterOf.fill(-1);
    for (int row = 0; row < grid.rows(); ++row) {
      for (int column = 0; column < grid.columns(); ++column) {
        const Symbol symbol = grid.At({column, row});
        const KoSymbolType type = grid.Type(symbol);
        if (!SymbolCheck::IsScatter(type)) continue;
        const int slot = static_cast<int>(type) - kFirstScatter;
        if (_scatterOf[slot] >= 0) {
          _scatters[_scatterOf[slot]].AddSymbol(grid, symbol);
          continue;
        }
        ScatterLine& record = _scatters[_scatterCount];
        record.Reset();
        record.AddSymbol(grid, symbol);
        record.type = type;
        _scatterOf[slot] = _scatterCount++;
      }
    }
    for (int i = 0; i < _scatterCount; ++i) {
      _scatters[i].UpdateWinAmount(freeGame, false, grid);
      if (_scatters[i].isWin(freeGame, false, grid, _stats)) sink.Front(_scatters[i]);
    }
  }

 private:
  static constexpr int kFirstScatter = static_cast<int>(KoSymbolType::SCATTER_START_ID);
  static constexpr int kScatterTypes = static_cast<int>(KoSymbolType::SCATTER_END_ID) - kFirstScatter + 1;
  // Only column 0 starts ways, one per type met there.
  static constexpr int kMaxWays = KoPlainGrid::kMaxRows;

  // The scatter wins of a full evaluation are recorded once more as they join the result.
  template <class Sink>
  struct RecordingSink {
    Sink& sink;
    Stats& stats;
    void Front(const ScatterLine& record) {
      stats.AddToCombo(record.type, record.count() - 1);
      sink.Front(record);
    }
  };

  static void AddToWay(WayLine& way, const Grid& grid, Symbol symbol, int column) {
    if (way.count() == column)
      way.AddSymbol(grid, symbol);  // the first of this column is counted
    else
      way.AddOtherWayPaySymbol(grid, symbol);
  }

  Stats _stats;
  Payline _line;
  std::array<WayLine, kMaxWays> _ways;
  std::array<KoSymbolType, kMaxWays> _wayTypes{};
  std::array<int8_t, kSymbolTypeCount> _wayOf{};
  std::array<bool, kSymbolTypeCount> _alive{};
  int _wayCount = 0;
  std::array<ScatterLine, kScatterTypes> _scatters;
  std::array<int8_t, kScatterTypes> _scatterOf{};
  int _scatterCount = 0;
};

// A sink that keeps only what a simulation needs: whether the grid "wins" in the spin cycle's
// sense (any record, also a scatter record without payout) and the sum of the win multiples,
// added in result-list order so the coins agree to the last bit with the records' total.
class KoWinTotal {
 public:
  void Clear() {
    _frontCount = 0;
    _back.clear();  // keeps its capacity: no allocation once warmed up
  }
  template <class Record>
  void Front(const Record& record) {
    if (_frontCount < static_cast<int>(_front.size())) _front[_frontCount++] = record.win;
  }
  template <class Record>
  void Back(const Record& record) {
    _back.push_back(record.win);
  }

  bool wins() const { return _frontCount > 0 || !_back.empty(); }
  int records() const { return _frontCount + static_cast<int>(_back.size()); }
  // The total line-bet multiple of the grid.
  double lineBetMultiple() const { return Sum(1.0); }
  // The coin win at `lineBet`, exactly as the win records would give it.
  int64_t Coins(double lineBet) const { return KoTruncateCoins(Sum(lineBet)); }

 private:
  double Sum(double lineBet) const {
    double total = 0;
    for (int i = _frontCount - 1; i >= 0; --i) total += _front[i] * lineBet;
    for (double win : _back) total += win * lineBet;
    return total;
  }

  std::array<double, 64> _front{};  // at most 8 ways and 24 scatter types
  int _frontCount = 0;
  std::vector<double> _back;
};

}  // namespace reelhall
