/*
 * Plays the single spins that whole rounds are made of. RoundStrips precomputes the codes, stop
 * draws and packed scatter counts; RoundReels puts the next stops in _stops, and Judge evaluates
 * them straight from the codes, or on a filled grid where wilds grow or symbols stick. _gridShown
 * and _lastFree remember how the last spin was judged. StickShown and Scatters depend on them, so
 * both must be called after the spin they ask about and before the next one.
 */
#include "simulation/RoundReels.h"

#include <algorithm>

#include "simulation/MonteCarlo.h"
#include "simulation/StopDraw.h"
#include "simulation/StripWindows.h"

namespace reelhall {

RoundStrips::RoundStrips(const KoMachineDefinition& machine)
    : _machine(machine), _outcomes(KoMachineOutcomes::Build(machine)) {
  const StripWindows base(machine, false);
  const StripWindows free(machine, true);
  _base = std::make_unique<KoWindowCodes>(_outcomes, base.columnWindows(), base.rows());
  _free = std::make_unique<KoWindowCodes>(_outcomes, free.columnWindows(), free.rows());
  _baseDraw = std::make_unique<StopDraw>(*_base);
  _freeDraw = std::make_unique<StopDraw>(*_free);
  for (const KoSymbolData& symbol : *machine.symbols) {
    // The limit is what fits in a uint64_t at one byte per type. A type already listed is skipped,
    // so each type has one byte.
    if (SymbolCheck::IsScatter(symbol.type) &&
        std::find(_scatterTypes.begin(), _scatterTypes.end(), symbol.type) == _scatterTypes.end() &&
        static_cast<int>(_scatterTypes.size()) < kTrackedScatters)
      _scatterTypes.push_back(symbol.type);
    if (symbol.rule.sticksInFreeSpin) _hasSticky = true;
  }
  for (const bool freeGame : {false, true}) {
    const StripWindows& windows = freeGame ? free : base;
    auto& bytes = _scatterBytes[freeGame];
    bytes.resize(static_cast<size_t>(windows.columns()));
    for (int column = 0; column < windows.columns(); ++column) {
      for (int stop = 0; stop < windows.stops(column); ++stop) {
        // Type k counts in byte k: two cells of the first type and one of the second give 0x0102.
        uint64_t packed = 0;
        for (const KoSymbolType type : windows.Window(column, stop))
          for (size_t k = 0; k < _scatterTypes.size(); ++k)
            if (type == _scatterTypes[k]) packed += uint64_t{1} << (8 * k);
        bytes[static_cast<size_t>(column)].push_back(packed);
      }
    }
  }
}

// The base evaluator's recorder points at this object's own tally, so the object has to stay where
// it was built. `strips` is held by reference and must outlive the reels.
RoundReels::RoundReels(const RoundStrips& strips, int64_t totalBet)
    : _strips(strips),
      _totalBet(totalBet),
      _lineBet(MonteCarlo::LineBet(strips.machine(), totalBet)),
      _alwaysExpand(strips.machine().alwaysExpandingWild),
      _grid(strips.machine().columns, strips.machine().rows, strips.machine().dictionary),
      _stops(static_cast<size_t>(strips.codes(false).columns())),
      _baseEvaluator(strips.outcomes(), SimulationTallyRecorder{&tally}),
      _freeEvaluator(strips.outcomes()) {}

void RoundReels::Replay(std::vector<std::vector<int>> stops) {
  _replay = std::move(stops);
  _replayed = 0;
}

StopDraw::Drawn RoundReels::NextStops(platform::Random& random, bool freeGame) {
  if (_replayed < _replay.size()) {
    const std::vector<int>& stops = _replay[_replayed++];
    std::copy_n(stops.begin(), std::min(stops.size(), _stops.size()), _stops.begin());
    // Replayed stops still take a random number for the control, so Base can reject a replayed
    // losing spin, and its second spin then uses the next replay entry if there is one.
    return {static_cast<uint32_t>(random.NextU64() >> 32), -1};
  }
  return _strips.draw(freeGame).Draw(random, _stops);
}

RoundReels::Spin RoundReels::Base(platform::Random& random, const RedrawThreshold& control) {
  const StopDraw::Drawn drawn = NextStops(random, false);
  Spin spin = Judge(false, nullptr, drawn.liveAt);
  if (!spin.hit && control.Redraws(drawn.controlBits)) {
    ++tally.zerosRejected;
    spin = Judge(false, nullptr, NextStops(random, false).liveAt);
  }
  // Counted after any re-draw, so each call adds exactly one hit or one miss, and a second losing
  // spin stands.
  ++(spin.hit ? tally.hits : tally.misses);
  KoAddCoins(tally.creditsWon, spin.coins);
  return spin;
}

RoundReels::Spin RoundReels::Free(platform::Random& random, FreeGameGrid& game) {
  // The screen draws for the re-draw control on every spin; a free spin never uses it.
  return Judge(true, &game, NextStops(random, true).liveAt);
}

RoundReels::Spin RoundReels::FreeAt(std::span<const int> stops, FreeGameGrid& game) {
  std::copy_n(stops.begin(), std::min(stops.size(), _stops.size()), _stops.begin());
  return Judge(true, &game, -1);
}

RoundReels::Spin RoundReels::Judge(bool freeGame, FreeGameGrid* game, int64_t liveAt) {
  const KoMachineDefinition& machine = _strips.machine();
  const bool expand = _alwaysExpand || (game && game->expandWild);
  const bool sticky = game && _strips.hasStickySymbols();
  _lastFree = freeGame;
  // Expanding or sticking can change cells, so the stops alone no longer describe the spin and the
  // grid has to be kept.
  _gridShown = expand || sticky;
  const KoWinTotal* total = nullptr;
  if (!_gridShown) {
    total = freeGame ? &_freeEvaluator.Evaluate(_strips.codes(true), _stops, machine.lines, true, _grid, liveAt)
                     : &_baseEvaluator.Evaluate(_strips.codes(false), _stops, machine.lines, false, _grid, liveAt);
  } else {
    // As the screen does it: the wilds grow first, then the stuck symbols cover their cells.
    _strips.codes(freeGame).Fill(_grid, _stops);
    if (expand) Expand(_grid);
    if (sticky) {
      auto& stuck = game->stuck;
      for (int column = 0; column < _grid.columns(); ++column) {
        for (int row = 0; row < _grid.rows(); ++row) {
          const KoCell cell{column, row};
          KoSymbolType& held = stuck[KoPlainGrid::At(cell)];
          // A held symbol covers whatever landed, even a grown wild; a free cell that now shows a
          // sticky symbol holds it from this spin on.
          if (held != KoSymbolType::SymbolNone)
            _grid.Set(cell, held);
          else if (_grid.Rule(KoPlainGrid::At(cell)).sticksInFreeSpin)
            held = _grid.Get(cell);
        }
      }
    }
    total = freeGame ? &_freeEvaluator.Evaluate(machine.lines, _grid, machine.wayPay, true)
                     : &_baseEvaluator.Evaluate(machine.lines, _grid, machine.wayPay, false);
  }
  return {total->Coins(_lineBet), total->wins()};
}

void RoundReels::Expand(KoPlainGrid& grid) const {
  // The highest wild of each reel turns its whole column into that wild.
  for (int column = 0; column < grid.columns(); ++column) {
    // With wilds in rows 0 and 2 of three, the scan meets row 2 first and that wild fills the
    // column.
    for (int row = grid.rows() - 1; row >= 0; --row) {
      const KoSymbolType type = grid.Get({column, row});
      if (!SymbolCheck::IsWild(type)) continue;
      for (int r = 0; r < grid.rows(); ++r) grid.Set({column, r}, type);
      break;
    }
  }
}

// Adds to what `game` already holds and clears nothing. The grid is filled from the stops if the
// spin was judged without it, and Scatters then reads the cells too.
void RoundReels::StickShown(KoSymbolType type, FreeGameGrid& game) {
  if (!_gridShown) {
    _strips.codes(_lastFree).Fill(_grid, _stops);
    _gridShown = true;
  }
  for (int column = 0; column < _grid.columns(); ++column)
    for (int row = 0; row < _grid.rows(); ++row)
      if (_grid.Get({column, row}) == type) game.stuck[KoPlainGrid::At({column, row})] = type;
}

int RoundReels::Scatters(KoSymbolType type) const {
  if (_gridShown) {
    int count = 0;
    for (int column = 0; column < _grid.columns(); ++column)
      for (int row = 0; row < _grid.rows(); ++row) count += _grid.Get({column, row}) == type;
    return count;
  }
  const auto& types = _strips.scatterTypes();
  const auto found = std::find(types.begin(), types.end(), type);
  if (found == types.end()) return 0;
  // One addition per reel sums all tracked types at once, as long as no byte passes 255: 0x0102
  // and 0x0001 give 0x0103, three of the first type and one of the second.
  uint64_t packed = 0;
  for (size_t column = 0; column < _stops.size(); ++column)
    packed += _strips.ScatterBytes(_lastFree, static_cast<int>(column), _stops[column]);
  return static_cast<int>(packed >> (8 * (found - types.begin())) & 0xFF);
}

}  // namespace reelhall
