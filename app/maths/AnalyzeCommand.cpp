/*
 * Computes a machine's exact figures by going through every stop combination of its strips, then
 * sets them against the figures stated in the machine file. RunAnalyze leads the way: it loads the
 * machine, enumerates, prints the tables, writes the JSON and checks last, so a failed check still
 * leaves a full report. The table printers return as JSON the values they print, which keeps both
 * outputs in step. For the base strips it goes on to the re-draw control and, where the machine's
 * features can be computed, to the whole game's return at each bet step.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#include "app/maths/MathsCommands.h"
#include "app/maths/ProgressBar.h"
#include "maths/bonus/KoMillRules.h"
#include "maths/bonus/KoRuleKind.h"
#include "maths/KoBetLadder.h"
#include "simulation/FarmFigures.h"
#include "simulation/TriggerFigures.h"
#include "simulation/FullCycle.h"
#include "simulation/MachineFiles.h"
#include "simulation/RedrawTable.h"
#include "simulation/ReelCounting.h"
#include "simulation/WholeRounds.h"
#include "maths/RedrawControl.h"

namespace reelhall::app {
namespace {

// Filled by the parser and read by RunAnalyze; an empty `json` means that no file is written.
struct AnalyzeOptions {
  std::string machine;
  bool freeSpins = false;
  std::string json;
  bool check = false;
  int threads = AllCores();
};

// The machine file's figures are floats: they agree with the exact value when they are the
// nearest float to it, give or take the last digit of a 7-digit decimal.
bool AgreesWithinFloatRounding(float fileValue, double exact) {
  // Twice the spacing of floats near the exact value, which has 23 fraction bits below its leading
  // bit. For 0.95 the exponent is -1, so the spacing is 2^-24 and the tolerance about 1.19e-7. For
  // 0.3 it would be about 6e-8, and the floor of 1e-7 applies instead. The 1e-30 keeps a zero away
  // from ilogb, which has no exponent to give for it.
  const double tolerance = 2.0 * std::ldexp(1.0, std::ilogb(std::max(std::abs(exact), 1e-30)) - 23);
  return std::abs(static_cast<double>(fileValue) - exact) <= std::max(tolerance, 1e-7);
}

// The shortest decimal that reads back as the same float: what to write into a machine file.
std::string FloatText(double value) {
  const float rounded = static_cast<float>(value);
  char buffer[32];
  // Nine digits are enough to bring back any float, so the loop ends with a faithful text even if
  // the earlier tries fail. For 0.95 the first try already prints "0.95", which reads back as the
  // same float.
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(rounded));
    if (std::strtof(buffer, nullptr) == rounded) break;
  }
  return buffer;
}

// What is wrong with the file's baseRTP and stripsHitFreq against the exact base figures, and
// what to write; empty when they agree. A machine whose wilds always expand is steered on the
// expanded grids: the figures of its strips without expansion are named as such.
std::string FileFiguresFault(const KoMachineDefinition& machine, const FullCycleFigures& exact, int threads) {
  // Both figures must agree, since the re-draw control is steered by the pair.
  const auto agrees = [&](const FullCycleFigures& figures) {
    return AgreesWithinFloatRounding(machine.baseRTP, figures.rtp) &&
           AgreesWithinFloatRounding(machine.stripsHitFreq, figures.hitFrequency());
  };
  if (agrees(exact)) return {};
  std::string fault = "set \"baseRTP\": " + FloatText(exact.rtp) + ", \"stripsHitFreq\": " +
                      FloatText(exact.hitFrequency()) + " (the file has " + FloatText(machine.baseRTP) + ", " +
                      FloatText(machine.stripsHitFreq) + ")";
  // This takes a second full enumeration, so it is left until the figures have failed to agree and
  // the wilds are known to expand.
  if (machine.alwaysExpandingWild && agrees(FullCycle::Run(machine, false, threads)))
    fault += ": the file's are the figures of the strips without expansion, but the wilds always expand, so the "
             "re-draw control would steer every bet step with the wrong return";
  return fault;
}

// The machine's stated whole-game return against a fresh run of whole rounds at bet step 0: it
// must lie inside the run's 99 % interval.
void CheckWholeGameFigure(const KoMachineDefinition& machine, int threads) {
  // Zero or less means that the file states no figure; the check then passes with a note instead
  // of failing.
  if (machine.wholeGameRTP <= 0) {
    std::printf("check: no whole-game RTP stated\n");
    return;
  }
  constexpr int64_t kCheckRounds = 4'000'000;
  // Fixed, so that a repeated check with the same settings judges the same rounds and not a new
  // stroke of luck.
  constexpr uint64_t kCheckSeed = 2027;
  WholeRoundSettings settings;
  settings.rounds = kCheckRounds;
  settings.threads = threads;
  settings.seed = kCheckSeed;
  settings.totalBet = KoBetLadder::kEntryLevels[0];
  // The losing spins are re-drawn with the probability that the file's own figures give for step
  // 0, so the run measures the game as the control steers it.
  settings.probRejectZero = KoProbRejectZero(KoBetLadder::kEntryLevelsRTP[0], machine.baseRTP, machine.stripsHitFreq);
  const WholeRoundResult run = WholeRounds::Run(machine, settings);
  // 2.575829 standard errors to either side make a 99 % interval: with an error of 0.001 the
  // stated figure may be off by about 0.002576. A correct figure can therefore still fall outside
  // for about one seed in a hundred.
  const double halfWidth = 2.575829 * run.standardError();
  const double stated = machine.wholeGameRTP;
  // A figure exactly on the edge of the interval passes.
  if (std::abs(stated - run.rtp()) > halfWidth) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "check failed for %s: the stated wholeGameRTP %s lies outside %.6f .. %.6f, "
                  "the 99%% interval of %lld whole rounds at bet step 0 (simulate --full)",
                  machine.name.c_str(), FloatText(stated).c_str(), run.rtp() - halfWidth, run.rtp() + halfWidth,
                  static_cast<long long>(kCheckRounds));
    throw std::runtime_error(buffer);
  }
  std::printf("check: wholeGameRTP %s lies inside %.6f .. %.6f (99%%, %lld whole rounds)\n", FloatText(stated).c_str(),
              run.rtp() - halfWidth, run.rtp() + halfWidth, static_cast<long long>(kCheckRounds));
}

// "1 in N" of a chance, or "never".
std::string OneIn(double chance) {
  // Also keeps a zero chance out of the division. A chance of 0.004 gives "1 in 250.0".
  if (chance <= 0) return "never";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "1 in %.1f", 1 / chance);
  return buffer;
}

// The whole game at every bet step: the base game at the re-draw control's RTP given, the free
// games and the bonus (`bonus` names it) from the exact features, both scaled by the base game's
// re-draw `factor`; the bonus also by the step's bet, for prizes of fixed coins.
nlohmann::ordered_json PrintWholeGameSteps(const KoMachineDefinition& machine, const FullCycleFigures& base,
                                           const char* bonus, const std::function<double(double)>& freeGamesRtp,
                                           const std::function<double(int64_t, double)>& bonusRtp) {
  std::printf("  whole game (base at the re-draw control's RTP given, plus the features):\n");
  std::printf("    step  base      free games  %-8s  whole game\n", bonus);
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  // The file's figures come first and the exact ones second: the probabilities are chosen from the
  // former, while the return they really give follows from the latter.
  for (const RedrawStep& row :
       RedrawTable::Build(machine.baseRTP, machine.stripsHitFreq, base.rtp, base.hitFrequency())) {
    const int64_t bet = KoBetLadder::kEntryLevels[static_cast<size_t>(row.step)];
    // How much the re-draws lift the base game: from 0.60 to 0.66 the factor is 1.1, and both
    // feature callbacks receive it. Strips that return nothing get a factor of 1, which avoids
    // dividing by zero.
    const double factor = base.rtp > 0 ? row.effectiveRTP / base.rtp : 1;
    const double freeGames = freeGamesRtp(factor);
    const double bonusPart = bonusRtp(bet, factor);
    // The three parts are all in total bets per paid spin, so they add up: 0.66 + 0.20 + 0.10
    // gives a whole game of 0.96.
    const double whole = row.effectiveRTP + freeGames + bonusPart;
    std::printf("    %2d%s  %.6f  %.6f    %.6f  %.6f\n", row.step, row.boosted ? "+" : " ", row.effectiveRTP, freeGames,
                bonusPart, whole);
    // `bonus` serves as both the column heading and the JSON key, so changing the name in a caller
    // changes the JSON format.
    steps.push_back({{"step", row.step},
                     {"boosted", row.boosted},
                     {"base", row.effectiveRTP},
                     {"freeGames", freeGames},
                     {bonus, bonusPart},
                     {"rtp", whole}});
  }
  return steps;
}

// The farm machine's features, exact, and the whole game at every bet step from them.
nlohmann::ordered_json PrintFarmFeatures(const KoMachineDefinition& machine, const FullCycleFigures& base, int threads) {
  const FarmFigures f = FarmFigures::Compute(machine, threads);
  std::printf("  features (exact; per paid spin before re-draws):\n");
  nlohmann::ordered_json triggers = nlohmann::ordered_json::array();
  // Rows 0, 1 and 2 stand for 3, 4 and 5 symbols; the plus sign marks the last row as five or
  // more.
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    std::printf("    %d%s bonus symbols: mill %s, worth %.1f coins + %.2f bets of free games (%.3f turns, "
                "expanding wilds %.1f %%)\n",
                i + 3, i == 2 ? "+" : " ", OneIn(f.millTrigger[k]).c_str(), f.mill[k].coins, f.MillFreeGames(i), f.mill[k].turns,
                100 * f.mill[k].expandWild);
    std::printf("    %d%s free-spin symbols: free games %s, %.2f free spins, worth %.2f bets\n", i + 3,
                i == 2 ? "+" : " ", OneIn(f.freeSpinTrigger[k]).c_str(),
                f.FreeGamesPerTrigger(KoMillRules::SettingsForScatter(i + 3).freeSpins, false), f.FreeSpinTriggerValue(i));
    // The JSON has a plain 5 for the last row, so a reader must know that it covers larger counts
    // as well.
    triggers.push_back({{"symbols", i + 3},
                        {"millChance", f.millTrigger[k]},
                        {"millCoins", f.mill[k].coins},
                        {"millFreeGamesBets", f.MillFreeGames(i)},
                        {"millExpandWild", f.mill[k].expandWild},
                        {"freeGamesChance", f.freeSpinTrigger[k]},
                        {"freeGamesBets", f.FreeSpinTriggerValue(i)}});
  }
  std::printf("    free spin: %.6f bets (%.6f with expanding wilds), re-triggers add %.6f spins (%.6f)\n",
              f.freeSpinRtp, f.freeSpinRtpExpanded, f.retriggerAdded, f.retriggerAddedExpanded);
  // The factor and bet vary by step, while the features themselves are computed once above; the
  // callbacks just scale them.
  const nlohmann::ordered_json steps = PrintWholeGameSteps(
      machine, base, "mill", [&](double factor) { return f.FreeGamesRtp(factor); },
      [&](int64_t bet, double factor) { return f.MillRtp(bet, factor); });
  return {{"freeSpinRtp", f.freeSpinRtp},
          {"freeSpinRtpExpanded", f.freeSpinRtpExpanded},
          {"retriggerAdded", f.retriggerAdded},
          {"retriggerAddedExpanded", f.retriggerAddedExpanded},
          {"triggers", triggers},
          {"steps", steps}};
}

// Two objects keyed by symbol name: the paying records by length, and the return with its share of
// the total.
struct SymbolFigures {
  nlohmann::ordered_json ofAKind = nlohmann::ordered_json::object();
  nlohmann::ordered_json returns = nlohmann::ordered_json::object();
};

// Each symbol's paying records per spin at every length up to the longest any record has (at
// least 5: scatters can count more symbols than there are reels), and its part of the RTP.
SymbolFigures PrintSymbolTable(const FullCycleFigures& exact) {
  const int lengths = std::max(5, exact.LongestRecord());
  std::printf("  paying records per spin by length (a mean count, not a chance) and each symbol's part of the RTP:\n");
  std::printf("    %-20s", "symbol");
  for (int length = 1; length <= lengths; ++length) std::printf(" %12d", length);
  std::printf("  %-11s  share\n", "RTP");
  SymbolFigures figures;
  for (const KoSymbolType type : AllSymbolTypes()) {
    const size_t index = static_cast<size_t>(type);
    // Symbols that neither form a paying record nor return anything are left out of both the table
    // and the JSON.
    if (exact.records[index].Longest() == 0 && exact.returnOf[index] == 0) continue;
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    std::printf("    %-20s", ToString(type).c_str());
    for (int length = 1; length <= lengths; ++length) {
      // Lengths start at 1, so the array's first element is length 1 and the records of length 3
      // are at index 2.
      row.push_back(exact.RecordsPerSpin(type, length));
      std::printf(" %.6e", exact.RecordsPerSpin(type, length));
    }
    std::printf("  %.9f  %5.1f %%\n", exact.returnOf[index], 100 * exact.ShareOfReturn(type));
    figures.ofAKind[ToString(type)] = row;
    figures.returns[ToString(type)] = {{"rtp", exact.returnOf[index]}, {"share", exact.ShareOfReturn(type)}};
  }
  return figures;
}

// The features of a machine whose scatter starts them, exact, and the whole game at every bet
// step from them.
nlohmann::ordered_json PrintTriggerFeatures(const KoMachineDefinition& machine, const FullCycleFigures& base,
                                            const TriggerFigures& f) {
  std::printf("  features (exact; per paid spin before re-draws; worth at bet step 0):\n");
  // Prizes of fixed coins are worth fewer bets as the bet grows: 500 coins are 5 bets of 100 but
  // half a bet of 1000. The printed worth therefore has to name one bet, the lowest step's.
  const int64_t entryBet = KoBetLadder::kEntryLevels[0];
  nlohmann::ordered_json triggers = nlohmann::ordered_json::array();
  for (size_t i = 0; i < f.rows.size(); ++i) {
    const TriggerFigures::Row& row = f.rows[i];
    // The last row gets the plus sign, however many rows the machine has.
    std::printf("    %d%s symbols: %s, %.1f coins + %.3f bets + %.3f free spins (x multiplier %.3f), worth %.3f bets\n",
                row.symbols, i + 1 == f.rows.size() ? "+" : " ", OneIn(row.chance).c_str(), row.worth.fixedCoins,
                row.worth.bets, row.worth.freeSpins, row.worth.spinsTimesMultiplier, f.Bets(row, entryBet));
    triggers.push_back({{"symbols", row.symbols},
                        {"chance", row.chance},
                        {"fixedCoins", row.worth.fixedCoins},
                        {"bets", row.worth.bets},
                        {"freeSpins", row.worth.freeSpins},
                        {"spinsTimesMultiplier", row.worth.spinsTimesMultiplier}});
  }
  if (f.freeSpinRtp > 0) std::printf("    free spin: %.6f bets at x1\n", f.freeSpinRtp);
  // FeatureRtp includes the free games, which have a column of their own, so they are taken off
  // here to avoid counting them twice. With 0.30 for the features and 0.18 for the free games, the
  // bonus column shows 0.12.
  const nlohmann::ordered_json steps = PrintWholeGameSteps(
      machine, base, "bonus", [&](double factor) { return f.FreeGamesRtp(factor); },
      [&](int64_t bet, double factor) { return f.FeatureRtp(bet, factor) - f.FreeGamesRtp(factor); });
  return {{"freeSpinRtp", f.freeSpinRtp}, {"triggers", triggers}, {"steps", steps}};
}

// Runs the whole analysis in order; the later steps rely on the exact figures from the
// enumeration, which are computed once and passed on.
void RunAnalyze(const AnalyzeOptions& options) {
  const MachineFiles files(REELHALL_BUILD_CONTENT_DIR);
  const KoMachineDefinition machine = files.Load(options.machine);
  const int threads = options.threads;
  // Done before the enumeration, so an unusable output path does not cost the whole computation
  // first.
  if (!options.json.empty()) CheckOutputFile(options.json);

  const auto started = std::chrono::steady_clock::now();
  // Created at the first progress call, because the number of combinations is not known here
  // before that.
  std::optional<ProgressBar> bar;
  std::function<void(double, double)> progress;
  // Without a terminal on stderr the callback stays empty, which keeps the bar out of redirected
  // output.
  if (isatty(fileno(stderr)))
    progress = [&bar](double done, double cycle) {
      if (!bar) bar.emplace(cycle, "combinations");
      bar->Show(done);
    };
  // Wilds that always expand do so before every evaluation, also the re-draw control's look
  // ahead: the figures it steers with are those of the expanded grids.
  const FullCycleFigures exact =
      FullCycle::Run(machine, options.freeSpins, threads, progress, machine.alwaysExpandingWild);
  // There is no bar to finish when no progress was reported.
  if (bar) bar->Finish();
  // Taken before the per-reel counting, so the time printed is that of the enumeration and not of
  // both methods.
  const double enumerationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Works out the return of the same strips by a second method, as a cross-check on the
  // enumeration where it is exact.
  const ReelCountingFigures counted = ReelCounting::Run(machine, options.freeSpins);

  std::printf("%s, %s strips: %.0f stop combinations enumerated in %.3f s on %d threads\n", machine.name.c_str(),
              options.freeSpins ? "free-game" : "base-game", exact.cycle, enumerationSeconds, threads);
  std::printf("  RTP of the strips      %.9f   (file baseRTP %s)\n", exact.rtp, FloatText(machine.baseRTP).c_str());
  std::printf("  hit frequency          %.9f   (file stripsHitFreq %s)\n", exact.hitFrequency(),
              FloatText(machine.stripsHitFreq).c_str());
  std::printf("  standard deviation     %.6f total bets per spin\n", exact.standardDeviation());
  std::printf("  largest win            %.4f total bets\n", exact.largestWin);
  if (machine.alwaysExpandingWild)
    std::printf("  wilds always expand: every figure here is of the grids with their wilds expanded\n");
  // With expanding wilds the two methods describe different grids, so their difference would say
  // nothing about either.
  if (counted.exact && !machine.alwaysExpandingWild)
    std::printf("  per-reel counting RTP  %.9f   (difference %.2e)\n", counted.rtp, counted.rtp - exact.rtp);
  else
    std::printf("  per-reel counting      not exact here: %s\n",
                machine.alwaysExpandingWild ? "the wilds expand" : counted.reason.c_str());

  const SymbolFigures symbolFigures = PrintSymbolTable(exact);

  // Holds the unrounded values behind the printed lines; the re-draw and whole-game parts are
  // added further down for the base strips.
  nlohmann::ordered_json json = {{"machine", machine.name},
                                 {"strips", options.freeSpins ? "free game" : "base game"},
                                 {"combinations", exact.cycle},
                                 {"enumerationSeconds", enumerationSeconds},
                                 {"threads", threads},
                                 {"rtp", exact.rtp},
                                 {"hitFrequency", exact.hitFrequency()},
                                 {"standardDeviation", exact.standardDeviation()},
                                 {"largestWin", exact.largestWin},
                                 {"ofAKind", symbolFigures.ofAKind},
                                 {"returnBySymbol", symbolFigures.returns},
                                 {"reelCounting", counted.exact ? nlohmann::ordered_json{{"rtp", counted.rtp}}
                                                                : nlohmann::ordered_json{{"notExact", counted.reason}}},
                                 {"fileBaseRTP", machine.baseRTP},
                                 {"fileStripsHitFreq", machine.stripsHitFreq}};

  // The re-draw control steers with the file's figures: a stale pair, or one of the strips
  // without the expansion every spin makes, misses the target at every bet step.
  const std::string fileFault = options.freeSpins ? std::string() : FileFiguresFault(machine, exact, threads);
  // Just a warning here; the same text becomes an error at the end when --check is given.
  if (!fileFault.empty()) std::printf("  warning: %s\n", fileFault.c_str());

  // Bet steps and re-draws belong to paid spins, so none of this is worked out for the free-game
  // strips.
  if (!options.freeSpins) {
    // What the control gives depends on the exact figures.
    std::printf("  re-draw control (p from the file's baseRTP and stripsHitFreq; reach %.6f):\n",
                RedrawTable::Reach(exact.rtp, exact.hitFrequency()));
    std::printf("    step  target    probRejectZero  RTP given\n");
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const RedrawStep& row : RedrawTable::Build(machine.baseRTP, machine.stripsHitFreq, exact.rtp,
                                                    exact.hitFrequency())) {
      // In both marked cases the target is missed: either the strips already return more than it,
      // or even re-drawing every losing spin returns less.
      const char* mark = row.belowStrips ? "  below the strips' RTP: nothing re-drawn"
                         : row.beyondReach ? "  cannot reach: every losing spin re-drawn"
                                           : "";
      std::printf("    %2d%s  %.3f     %+.7f      %.6f%s\n", row.step, row.boosted ? "+" : " ", row.targetRTP,
                  row.probRejectZero, row.effectiveRTP, mark);
      // `reachable` is false for both marked cases; the flags that tell them apart are not
      // written.
      steps.push_back({{"step", row.step},
                       {"boosted", row.boosted},
                       {"targetRTP", row.targetRTP},
                       {"probRejectZero", row.probRejectZero},
                       {"rtp", row.effectiveRTP},
                       {"reachable", !row.belowStrips && !row.beyondReach}});
    }
    json["redraw"] = steps;
    // The mill machine plays the farm's rules.
    const std::string kind = KoRuleKindOf(machine);
    if (kind == "farm" || kind == "mill") json["wholeGame"] = PrintFarmFeatures(machine, exact, threads);
    // An empty result means that no such figures exist for the machine, and the JSON then gets no
    // whole-game part from here.
    if (const std::optional<TriggerFigures> figures = TriggerFigures::For(machine, threads))
      json["wholeGame"] = PrintTriggerFeatures(machine, exact, *figures);
  }

  // Written before the checks, which may throw, so the figures of a failing machine can still be
  // read from the file.
  if (!options.json.empty()) WriteOutputFile(options.json, json.dump(2) + "\n");

  if (options.check) {
    // The strip figures are checked first because the whole-game check derives its re-draw
    // probability from them: with a stale pair it would simulate a wrongly steered game.
    if (!fileFault.empty()) throw std::runtime_error("check failed for " + machine.name + ": " + fileFault);
    std::printf("check: baseRTP and stripsHitFreq agree with the strips\n");
    CheckWholeGameFigure(machine, threads);
  }
}

}  // namespace

void AddAnalyzeCommand(CLI::App& app) {
  // Shared with the callback, which runs after this function has returned.
  auto options = std::make_shared<AnalyzeOptions>();
  CLI::App* analyze =
      app.add_subcommand("analyze", "Exact figures of a machine's strips by full-cycle enumeration");
  analyze->add_option("--machine", options->machine, "Machine name (content/machines/NAME.json) or a .json file")
      ->required();
  auto* freeSpins = analyze->add_flag("--free-spins", options->freeSpins, "Analyse the free-game strips");
  analyze->add_option("--json", options->json, "Write the figures as JSON to this file");
  AddThreadsOption(*analyze, options->threads);
  // Kept apart from --free-spins because RunAnalyze compares the file's figures for the base
  // strips alone; with both flags the check would report agreement without having compared
  // anything.
  analyze->add_flag("--check", options->check,
                    "Fail when the file's baseRTP or stripsHitFreq differ from the exact base-strip figures")
      ->excludes(freeSpins);
  analyze->callback([options] { RunAnalyze(*options); });
}

}  // namespace reelhall::app
