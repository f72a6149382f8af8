#pragma once

#include <memory>
#include <span>

#include "maths/KoGridView.h"
#include "maths/KoLine.h"
#include "maths/KoMatchFinder.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/fast/KoOutcomeEvaluator.h"
#include "maths/fast/KoWindowCodes.h"

namespace reelhall {

// Evaluates plain grids for mass simulation: one pass gives the win total and the hit flag.
// Given the machine's precomputed outcomes it reads the grid through them; grids and lines they
// were not built for, and the few grids they cannot describe, go by the rules cell by cell.
// `Total` hears every record that joins the result (KoWinTotal: the sum and the hit flag).
template <class Stats = KoNoStats, class Total = KoWinTotal>
class KoGridEvaluator {
 public:
  explicit KoGridEvaluator(Stats stats = {}) : _finder(std::move(stats)) {}
  explicit KoGridEvaluator(std::shared_ptr<const KoMachineOutcomes> outcomes, Stats stats = {})
      : _finder(std::move(stats)), _outcomes(std::move(outcomes)) {}

  const Total& Evaluate(std::span<const KoLine> lines, const KoPlainGrid& grid, bool isWayPay, bool freeGame) {
    _total.Clear();
    const bool fast = _outcomes && _outcomes->Covers(lines, grid, isWayPay) &&
                      _fast.Evaluate(*_outcomes, lines, grid, isWayPay, freeGame, _finder, _finder.stats(), _total);
    if (!fast) _finder.GetPayLines(lines, grid, isWayPay, freeGame, _total);
    return _total;
  }
  // A spin given as reel stops, read through what `windows` worked out for each stop; a grid
  // only the rules can judge is put into `scratch` for them. `liveAt`: the stops'
  // KoWindowCodes::LiveAt when known, else -1.
  const Total& Evaluate(const KoWindowCodes& windows, std::span<const int> stops, std::span<const KoLine> lines,
                        bool freeGame, KoPlainGrid& scratch, int64_t liveAt = -1) {
    _total.Clear();
    if (!_fast.Evaluate(windows.outcomes(), windows, stops, freeGame, _finder.stats(), _total, liveAt)) {
      windows.Fill(scratch, stops);
      _finder.GetPayLines(lines, scratch, windows.wayPay(), freeGame, _total);
    }
    return _total;
  }
  Stats& stats() { return _finder.stats(); }
  Total& total() { return _total; }
  const std::shared_ptr<const KoMachineOutcomes>& outcomes() const { return _outcomes; }

 private:
  KoMatchFinder<KoPlainGrid, Stats> _finder;
  std::shared_ptr<const KoMachineOutcomes> _outcomes;
  KoOutcomeEvaluator<Stats> _fast;
  Total _total;
};

}  // namespace reelhall
