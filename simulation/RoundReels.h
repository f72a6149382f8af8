#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "maths/KoGridView.h"
#include "maths/MachineLoader.h"
#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoWindowCodes.h"
#include "platform/base/Random.h"
#include "simulation/SimulationTally.h"
#include "simulation/StopDraw.h"

namespace reelhall {

// What every thread of a whole-round run shares, worked out once: what each stop of the base and
// the free-game strips shows and the scatters it holds.
class RoundStrips {
 public:
  explicit RoundStrips(const KoMachineDefinition& machine);

  const KoMachineDefinition& machine() const { return _machine; }
  const KoWindowCodes& codes(bool freeGame) const { return freeGame ? *_free : *_base; }
  const StopDraw& draw(bool freeGame) const { return freeGame ? *_freeDraw : *_baseDraw; }
  const std::shared_ptr<const KoMachineOutcomes>& outcomes() const { return _outcomes; }
  // The scatter types the strips hold (at most kTrackedScatters are counted per stop).
  static constexpr int kTrackedScatters = 8;
  const std::vector<KoSymbolType>& scatterTypes() const { return _scatterTypes; }
  // The stop's cells of each tracked scatter type, a byte each in scatterTypes() order.
  uint64_t ScatterBytes(bool freeGame, int column, int stop) const {
    return _scatterBytes[freeGame][static_cast<size_t>(column)][static_cast<size_t>(stop)];
  }
  bool hasStickySymbols() const { return _hasSticky; }

 private:
  const KoMachineDefinition& _machine;
  std::shared_ptr<const KoMachineOutcomes> _outcomes;
  std::unique_ptr<KoWindowCodes> _base;
  std::unique_ptr<KoWindowCodes> _free;
  std::unique_ptr<StopDraw> _baseDraw;
  std::unique_ptr<StopDraw> _freeDraw;
  std::vector<KoSymbolType> _scatterTypes;
  std::array<std::vector<std::vector<uint64_t>>, 2> _scatterBytes;
  bool _hasSticky = false;
};

// What a free game keeps from spin to spin: whether wilds expand and the symbols stuck so far.
struct FreeGameGrid {
  bool expandWild = false;
  std::array<KoSymbolType, KoPlainGrid::kMaxColumns * KoPlainGrid::kMaxRows> stuck{};  // SymbolNone: free

  int Stuck(KoSymbolType type) const { return static_cast<int>(std::count(stuck.begin(), stuck.end(), type)); }
};

// One thread's reels for whole rounds: a base spin with the re-draw control, a free spin with the
// free game's expanding and sticky symbols, each evaluated by the machine's own rules (through
// the outcome tables where they judge the grid alone). Base spins record into `tally`, as the
// statistics file counts them.
class RoundReels {
 public:
  RoundReels(const RoundStrips& strips, int64_t totalBet);

  struct Spin {
    int64_t coins = 0;  // at the round's line bet, before any multiplier
    bool hit = false;   // any win record, as the spin cycle counts a win
  };

  // A paid spin: drawn again once, as `control` decides, when it wins nothing.
  Spin Base(platform::Random& random, const RedrawThreshold& control);
  // A free spin, never drawn again.
  Spin Free(platform::Random& random, FreeGameGrid& game);
  // A free spin at these reel stops.
  Spin FreeAt(std::span<const int> stops, FreeGameGrid& game);
  // The next spins, base or free, stop where `stops` says in turn instead of drawing (a round a
  // screen played, replayed); once they are used up the reels draw again.
  void Replay(std::vector<std::vector<int>> stops);
  // The symbols of a scatter type on the last spin's grid, as its scatter record counts them.
  int Scatters(KoSymbolType type) const;
  // Sticks the last spin's symbols of `type` into `game`, as a trigger whose symbols stay does.
  void StickShown(KoSymbolType type, FreeGameGrid& game);
  double lineBet() const { return _lineBet; }
  int64_t totalBet() const { return _totalBet; }

  SimulationTally tally;  // of the base spins

 private:
  // The next spin's stops into _stops: drawn, or replayed (their place among the live lines
  // then unknown).
  StopDraw::Drawn NextStops(platform::Random& random, bool freeGame);
  // The spin at _stops; `liveAt` as KoGridEvaluator takes it.
  Spin Judge(bool freeGame, FreeGameGrid* game, int64_t liveAt);
  void Expand(KoPlainGrid& grid) const;

  const RoundStrips& _strips;
  int64_t _totalBet;
  double _lineBet;
  bool _alwaysExpand;
  KoPlainGrid _grid;
  bool _gridShown = false;  // whether _grid holds the last spin (else its stops do)
  bool _lastFree = false;
  std::vector<int> _stops;
  std::vector<std::vector<int>> _replay;
  size_t _replayed = 0;
  KoGridEvaluator<SimulationTallyRecorder> _baseEvaluator;
  KoGridEvaluator<> _freeEvaluator;
};

}  // namespace reelhall
