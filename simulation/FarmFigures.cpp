/*
 * Works out the farm machine's feature returns from probabilities instead of random play. Compute
 * fills the figures: trigger chances from the reel strips, the return of a free spin from full
 * cycles, and the mill's averages from following its possible states. The other methods combine
 * these stored figures for a given bet and re-draw factor, so Compute has to run first and a new
 * bet needs no new computation.
 */
#include "simulation/FarmFigures.h"

#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "maths/bonus/KoLFMillLayout.h"
#include "maths/bonus/KoMillRules.h"
#include "simulation/FarmRound.h"
#include "simulation/MonteCarlo.h"
#include "simulation/StripWindows.h"

namespace reelhall {
namespace {

constexpr KoSymbolType kFreeSpin = FarmRound::kFreeSpinSymbol;
constexpr KoSymbolType kBonus = FarmRound::kBonusSymbol;
constexpr int kCountCap = 16;  // more scatters than this on one grid are counted here

// The grid's joint distribution of free-spin and bonus symbols, reel by reel (reels stop
// independently, every stop equally likely). With `expanded`, a reel with a wild shows no
// scatter: the wild covers it.
using Joint = std::vector<std::vector<double>>;  // [free-spin count][bonus count]

Joint ScatterCounts(const StripWindows& windows, bool expanded) {
  Joint grid(kCountCap + 1, std::vector<double>(kCountCap + 1, 0));
  // Before the first reel, the chance of having no scatters at all is 1.
  grid[0][0] = 1;
  for (int column = 0; column < windows.columns(); ++column) {
    Joint reel(kCountCap + 1, std::vector<double>(kCountCap + 1, 0));
    const double each = 1.0 / windows.stops(column);
    for (int stop = 0; stop < windows.stops(column); ++stop) {
      int freeSpins = 0, bonus = 0;
      bool wild = false;
      for (const KoSymbolType type : windows.Window(column, stop)) {
        freeSpins += type == kFreeSpin;
        bonus += type == kBonus;
        wild = wild || SymbolCheck::IsWild(type);
      }
      // The whole reel is cleared, since the wild may stand on a different row from the scatter it
      // covers.
      if (expanded && wild) freeSpins = bonus = 0;
      reel[static_cast<size_t>(freeSpins)][static_cast<size_t>(bonus)] += each;
    }
    // Joins the reel to those before it: chances multiply because reels are independent, and
    // counts add. Counts past the cap go into the last cell, so 15 + 3 lands in 16 and the chances
    // still sum to 1.
    Joint next(kCountCap + 1, std::vector<double>(kCountCap + 1, 0));
    for (int a = 0; a <= kCountCap; ++a)
      for (int b = 0; b <= kCountCap; ++b)
        if (grid[a][b] > 0)
          for (int c = 0; c <= kCountCap; ++c)
            for (int d = 0; d <= kCountCap; ++d)
              if (reel[c][d] > 0) next[std::min(a + c, kCountCap)][std::min(b + d, kCountCap)] += grid[a][b] * reel[c][d];
    grid = std::move(next);
  }
  return grid;
}

// Sums chance times spins added over the free-spin counts that re-trigger, whatever the bonus
// count beside them. A count of 0 is left out even if the minimum is 0.
double RetriggerAdded(const Joint& counts, int minimum) {
  double added = 0;
  for (int n = std::max(minimum, 1); n <= kCountCap; ++n)
    for (int b = 0; b <= kCountCap; ++b) added += counts[n][b] * KoMillRules::RetriggerSpins(n);
  return added;
}

// The mill played out over every turn's slot, as a distribution over its tallies.
FarmFigures::Mill MillExpectation(const KoLFMillLayout& layout, KoLFBonusGameSettings settings) {
  FarmFigures::Mill figures;
  const int slots = static_cast<int>(layout.slots.size());
  if (slots == 0) return figures;
  using State = std::tuple<int64_t, int, int, int, int, bool>;  // coins, free spins, multiplier, mill spins, arrows, wilds
  // Paths that reach the same tallies are merged under this key, so the work grows with the number
  // of different states and not with the number of stop sequences.
  const auto key = [](const KoMillTallies& t) {
    return State{t.coins, t.freeSpins, t.multiplier, t.millSpins, t.millArrows, t.expandWild};
  };
  std::map<State, std::pair<KoMillTallies, double>> open;
  const KoMillTallies start = KoMillTallies::Start(settings);
  open[key(start)] = {start, 1.0};
  constexpr double kNegligible = 1e-18;  // chance of a state not followed further
  for (int turn = 0; !open.empty(); ++turn) {
    std::map<State, std::pair<KoMillTallies, double>> next;
    for (const auto& [state, entry] : open) {
      const auto& [tallies, chance] = entry;
      // A state ends when its mill spins run out, its chance is negligible or the turn limit is
      // reached. It is then booked as it stands, so its chance is not lost.
      if (tallies.millSpins <= 0 || chance < kNegligible || turn >= kMaxMillTurns) {
        figures.coins += chance * static_cast<double>(tallies.coins);
        // The product is averaged as a whole because spins and multiplier come from the same mill.
        // If 10 spins at x1 and 20 at x3 are equally likely, the average is 35, while the separate
        // averages, 15 and 2, would give 30.
        const double product = chance * tallies.freeSpins * tallies.multiplier;
        (tallies.expandWild ? figures.spinsTimesMultiplierExpanded : figures.spinsTimesMultiplier) += product;
        figures.expandWild += tallies.expandWild ? chance : 0;
        continue;
      }
      // Adding the chance that each turn is played gives the average number of turns.
      figures.turns += chance;
      for (int stop = 0; stop < slots; ++stop) {
        KoMillTallies t = tallies;
        --t.millSpins;
        KoMillRules::CollectTurn(
            slots, layout.arrows, t.ActiveArrows(layout), stop,
            [&](int slot) { return layout.slots[static_cast<size_t>(slot)] == KoLFBGRewardTypes::MillArrow_1; },
            [&](int slot) { t.Apply(layout.slots[static_cast<size_t>(slot)]); });
        // The turn count is not part of the key, so it is cleared to keep merged entries
        // identical.
        t.turns = 0;
        auto& [kept, p] = next[key(t)];
        kept = t;
        p += chance / slots;
      }
    }
    open = std::move(next);
  }
  return figures;
}

}  // namespace

double FarmFigures::FreeGamesPerTrigger(int spins, bool expanded) const {
  const double added = expanded ? retriggerAddedExpanded : retriggerAdded;
  // Added spins can add spins themselves, which makes a geometric series: 10 spins with 0.2 added
  // per spin play 10 / 0.8 = 12.5 on average. From 1 upwards the series has no finite sum.
  return added < 1 ? spins / (1 - added) : std::numeric_limits<double>::infinity();
}

double FarmFigures::MillValue(int index, int64_t totalBet) const {
  const Mill& m = mill[static_cast<size_t>(index)];
  return m.coins / static_cast<double>(totalBet) + MillFreeGames(index);
}

double FarmFigures::MillFreeGames(int index) const {
  const Mill& m = mill[static_cast<size_t>(index)];
  // The length for one starting spin is enough here, since the average length grows in proportion
  // to the spins won, and those are already in the products.
  return m.spinsTimesMultiplier * FreeGamesPerTrigger(1, false) * freeSpinRtp +
         m.spinsTimesMultiplierExpanded * FreeGamesPerTrigger(1, true) * freeSpinRtpExpanded;
}

double FarmFigures::FreeSpinTriggerValue(int index) const {
  return FreeGamesPerTrigger(KoMillRules::SettingsForScatter(index + 3).freeSpins, false) * freeSpinRtp;
}

double FarmFigures::MillRtp(int64_t totalBet, double redrawFactor) const {
  double rtp = 0;
  for (int i = 0; i < 3; ++i) rtp += millTrigger[static_cast<size_t>(i)] * mill[static_cast<size_t>(i)].coins / static_cast<double>(totalBet);
  return rtp * redrawFactor;
}

double FarmFigures::FreeGamesRtp(double redrawFactor) const {
  double rtp = 0;
  // The two triggers can be added because Compute counts a spin with both scatters under the mill
  // alone.
  for (int i = 0; i < 3; ++i)
    rtp += millTrigger[static_cast<size_t>(i)] * MillFreeGames(i) + freeSpinTrigger[static_cast<size_t>(i)] * FreeSpinTriggerValue(i);
  return rtp * redrawFactor;
}

double FarmFigures::FeatureRtp(int64_t totalBet, double redrawFactor) const {
  return MillRtp(totalBet, redrawFactor) + FreeGamesRtp(redrawFactor);
}

FarmFigures FarmFigures::Compute(const KoMachineDefinition& machine, int threads,
                                 const std::function<void(double done, double cycle)>& progress) {
  FarmFigures f;
  const StripWindows base(machine, false);
  const StripWindows free(machine, true);
  const Joint counts = ScatterCounts(base, machine.alwaysExpandingWild);
  const int bonusMin = FarmRound::ScatterMinimum(machine, kBonus, false);
  const int freeSpinMin = FarmRound::ScatterMinimum(machine, kFreeSpin, false);
  for (int fs = 0; fs <= kCountCap; ++fs) {
    for (int b = 0; b <= kCountCap; ++b) {
      // Counts above 5 share the last entry, so 7 gives index 2. Below 3 the index is meaningless,
      // and the b >= 3 test keeps it from being used.
      const size_t index = static_cast<size_t>(std::min(b, 5) - 3);
      if (b >= bonusMin && b >= 3)
        f.millTrigger[index] += counts[fs][b];
      else if (fs >= freeSpinMin && fs >= 3)
        f.freeSpinTrigger[static_cast<size_t>(std::min(fs, 5) - 3)] += counts[fs][b];
    }
  }
  const int retriggerMin = FarmRound::ScatterMinimum(machine, kFreeSpin, true);
  // The plain figures already include wild expansion if the machine always expands; the expanded
  // ones force it, as a mill prize does.
  f.retriggerAdded = RetriggerAdded(ScatterCounts(free, machine.alwaysExpandingWild), retriggerMin);
  f.retriggerAddedExpanded = RetriggerAdded(ScatterCounts(free, true), retriggerMin);
  f.freeSpinRtp = FullCycle::Run(machine, true, threads, progress, machine.alwaysExpandingWild).rtp;
  f.freeSpinRtpExpanded = FullCycle::Run(machine, true, threads, progress, true).rtp;
  const KoLFMillLayout layout = KoLFMillLayout::Of(machine);
  for (int i = 0; i < 3; ++i) f.mill[static_cast<size_t>(i)] = MillExpectation(layout, KoMillRules::SettingsForScatter(i + 3));
  return f;
}

}  // namespace reelhall
