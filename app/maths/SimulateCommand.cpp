/*
 * Adds the simulate subcommand, which plays a machine many times and reports what it paid. Parsing
 * fills one shared options struct; the callback then loads the machine, settles the seed and
 * target RTP, and plays either single spins or, with --full, whole rounds. Both modes check the
 * output paths first, play, write the CSV, then the JSON and the plot if asked for, and print
 * last. Whole rounds can also be split into shards, or over MPI ranks whose tallies are merged
 * before any file is written.
 */
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "app/cli/WholeNumber.h"
#include "app/maths/FullRoundReport.h"
#include "app/maths/MathsCommands.h"
#include "app/maths/MpiRun.h"
#include "app/maths/ProgressBar.h"
#include "app/maths/ShardFile.h"
#include "platform/base/DataFolder.h"
#include "simulation/MachineFiles.h"
#include "simulation/MonteCarlo.h"
#include "maths/RedrawControl.h"
#include "simulation/RoundGamble.h"
#include "simulation/SimulationCsv.h"
#include "simulation/SimulationPlot.h"
#include "simulation/WholeRounds.h"
#include "maths/KoBetLadder.h"

namespace reelhall::app {
namespace {

// The parser keeps betStep within the ladder's steps, which the table lookups by step rely on.
// shard, gamble and mpi are read for whole rounds only, and the parser refuses them without
// --full. boosted changes the play solely through the higher target RTP.
struct SimulateOptions {
  std::string machine;
  int64_t spins = 0;
  int threads = AllCores();
  // Unset is kept apart from 0, so --seed 0 is a real seed and only a missing option falls back to
  // the run's seed.
  std::optional<uint64_t> seed;
  int betStep = 0;
  bool freeSpins = false;
  bool full = false;
  bool boosted = false;
  std::string shard;  // "I/N"
  int gamble = 0;     // won deals a gambled base-game win plays for; 0: never gambled
  bool mpi = false;
  std::string out;
  std::string json;
  std::string plot;
};

// Not clamped: a wide interval may start below zero. Index 0 is the low end and 1 the high end, as
// the console line relies on.
nlohmann::ordered_json Interval(double centre, double halfWidth) {
  return nlohmann::ordered_json::array({centre - halfWidth, centre + halfWidth});
}

// Ordered JSON keeps the keys in the order they are added. RunSimulate reads confidence99 and
// hitRatio back by name, so renaming those keys breaks its console line.
nlohmann::ordered_json Summary(const SimulateOptions& options, const KoMachineDefinition& machine, uint64_t seed,
                               const MonteCarloSettings& settings, const MonteCarloResult& result, float targetRTP) {
  const SimulationTally& t = result.tally;
  nlohmann::ordered_json combos = nlohmann::ordered_json::object();
  for (const KoSymbolType type : AllSymbolTypes()) {
    // A symbol with no combination counted is left out, so a reader must take a missing symbol as
    // all zeros.
    const auto& counts = t.comboCounts[static_cast<size_t>(type)].combo;
    if (std::any_of(counts.begin(), counts.end(), [](int64_t c) { return c != 0; })) combos[ToString(type)] = counts;
  }
  nlohmann::ordered_json histogram = nlohmann::ordered_json::array();
  for (int bin = 0; bin < WinHistogram::kBins; ++bin)
    histogram.push_back({{"winTotalBets", WinHistogram::Label(bin)},
                         {"spins", result.histogram.counts[static_cast<size_t>(bin)]}});
  const double rtp = result.rtp();
  const double se = result.standardError();
  // betPerSpin is the stake of one spin, totalBet that stake times the spins. An RTP of 0.95 with
  // a standard error of 0.001 gives 0.94804 to 0.95196 at 95% and 0.94742 to 0.95258 at 99%.
  // Free-game strips report a probRejectZero of 0, whatever the settings hold. hitRatio and
  // spinsPerSecond fall back to 0 rather than divide by zero.
  return {{"machine", machine.name},
          {"strips", options.freeSpins ? "free game" : "base game"},
          {"seed", seed},
          {"threads", options.threads},
          {"betStep", options.betStep},
          {"betPerSpin", result.totalBet},
          {"lineBet", result.lineBet},
          {"targetRTP", targetRTP},
          {"probRejectZero", settings.freeGame ? 0.0f : settings.probRejectZero},
          {"spins", result.spins},
          {"hits", t.hits},
          {"misses", t.misses},
          {"hitRatio", result.spins ? static_cast<double>(t.hits) / static_cast<double>(result.spins) : 0.0},
          {"totalBet", result.totalBet * result.spins},
          {"totalWin", t.creditsWon},
          {"rtp", rtp},
          {"standardDeviation", result.standardDeviation()},
          {"standardError", se},
          {"confidence95", Interval(rtp, 1.959964 * se)},
          {"confidence99", Interval(rtp, 2.575829 * se)},
          {"reDrawn", t.zerosRejected},
          {"combos", combos},
          {"winHistogram", histogram},
          {"seconds", result.seconds},
          {"spinsPerSecond", result.seconds > 0 ? static_cast<double>(result.spins) / result.seconds : 0.0}};
}

// What a boosted spin adds to the step's target return, as on the machine screen.
constexpr float kBoostRTP = 0.05f;

std::filesystem::path CsvPath(const SimulateOptions& options) {
  return options.out.empty() ? platform::DataFolder::Ensure() / SimulationCsv::kFileName : std::filesystem::path(options.out);
}

// Called before any spin is played, so a path that CheckOutputFile refuses costs no simulation
// time. An empty path means that file was not asked for.
void CheckOutputs(const SimulateOptions& options, const std::filesystem::path& csv) {
  for (const std::filesystem::path& output : {csv, std::filesystem::path(options.json), std::filesystem::path(options.plot)})
    if (!output.empty()) CheckOutputFile(output);
}

// totalBet is the stake of one spin here, not of the run: both callers pass the per-spin figure. A
// failed write becomes an exception, so the JSON, plot and console output that would follow are
// not produced.
void WriteCsv(const std::filesystem::path& csv, const KoMachineDefinition& machine, const SimulationTally& tally,
              int64_t spins, int64_t totalBet, float targetRTP, float probRejectZero) {
  SimulationReport report;
  report.simulations = spins;
  report.totalBet = totalBet;
  report.targetRTP = targetRTP;
  report.probRejectZero = probRejectZero;
  report.reelCount = machine.columns;
  report.tally = tally;
  if (!SimulationCsv::Write(csv, report)) throw CannotWrite(csv);
}

// "I/N": shard I of N, 0 <= I < N <= 1024.
std::pair<int, int> ParseShard(const std::string& text) {
  const size_t slash = text.find('/');
  // shards stays 0 unless the whole text is accepted; a valid N is at least 1, so 0 can stand for
  // failure below.
  int shard = -1, shards = 0;
  if (slash != std::string::npos) {
    char* end = nullptr;
    const long i = std::strtol(text.c_str(), &end, 10);
    // The first number must end exactly at the slash. For "/4" strtol converts nothing and leaves
    // end at the start, which is also the slash, so slash > 0 is needed to refuse it.
    const bool firstWhole = end == text.c_str() + slash && slash > 0;
    const long n = std::strtol(text.c_str() + slash + 1, &end, 10);
    // The bounds are tested on the long values, before the casts to int. "2/4" gives shard 2 of 4,
    // "4/4" fails i < n, and "1/2x" leaves end on the x. A number too large for long comes back as
    // the largest long and fails too.
    if (firstWhole && *end == '\0' && slash + 1 < text.size() && n >= 1 && n <= 1024 && i >= 0 && i < n) {
      shard = static_cast<int>(i);
      shards = static_cast<int>(n);
    }
  }
  if (shards == 0) throw std::runtime_error("--shard " + text + ": give I/N with 0 <= I < N <= 1024");
  return {shard, shards};
}

// Whole rounds: each paid spin with the features it starts, by the machine's round model.
void RunFullRounds(const SimulateOptions& options, const KoMachineDefinition& machine, uint64_t seed, float targetRTP) {
  WholeRoundSettings settings;
  settings.rounds = options.spins;
  settings.threads = options.threads;
  settings.seed = seed;
  settings.totalBet = KoBetLadder::kEntryLevels[static_cast<size_t>(options.betStep)];
  settings.probRejectZero = KoProbRejectZero(targetRTP, machine.baseRTP, machine.stripsHitFreq);
  if (!options.shard.empty()) std::tie(settings.shard, settings.shards) = ParseShard(options.shard);
  settings.gambleWins = options.gamble;
  std::optional<MpiRun> mpi;
  if (options.mpi) {
    mpi.emplace();
    settings.shard = mpi->rank();
    settings.shards = mpi->ranks();
  }
  const bool speaks = !mpi || mpi->rank() == 0;  // only rank 0 writes and prints
  const std::filesystem::path csv = CsvPath(options);
  if (speaks) CheckOutputs(options, csv);
  std::optional<ProgressBar> bar;
  // No bar when stderr is redirected, so a log file stays free of it.
  if (speaks && isatty(fileno(stderr))) {
    // The bar covers this shard's even share: 1,000,000 rounds in 8 shards make it 125,000 long.
    bar.emplace(static_cast<double>(options.spins) / settings.shards, "rounds");
    settings.progress = [&bar](int64_t done) { bar->Show(static_cast<double>(done)); };
  }
  const WholeRoundResult local = WholeRounds::Run(machine, settings);
  if (bar) bar->Finish();
  ShardFile file;
  // Filled by position, so the values must follow the order of WholeRoundRun's fields; swapping
  // two of the ints would still compile and mislabel the shard.
  file.run = {machine.name,    WholeRoundRun::DigestOf(machine), REELHALL_VERSION, seed,         options.spins,
              options.betStep, options.boosted,                  settings.shard,   settings.shards, options.gamble};
  file.result = local;
  if (mpi) {
    std::optional<ShardFile> merged = mpi->Gather(file);
    // Ranks that get no merged result are done; the one that does goes on with the whole run's
    // tally.
    if (!merged) return;
    file = std::move(*merged);
    // The speed printed below thus sets all ranks' spins against this rank's own time: four ranks
    // of 10 s each count as 10 s, not 40.
    file.result.seconds = local.seconds;
  }
  const WholeRoundResult& result = file.result;
  const WholeRoundTally& t = result.tally;
  // The CSV covers base spins only, counted as hits plus misses; free spins are left out of it.
  WriteCsv(csv, machine, t.baseTally, t.baseTally.hits + t.baseTally.misses, settings.totalBet, targetRTP,
           settings.probRejectZero);

  // Built on the shard file's own JSON, which carries the run's identity and raw tally for
  // merging; the keys added here only describe settings and time.
  nlohmann::ordered_json summary = file.Json();
  summary["targetRTP"] = targetRTP;
  summary["probRejectZero"] = settings.probRejectZero;
  summary["threads"] = options.threads;
  summary["seconds"] = result.seconds;
  if (!options.json.empty()) WriteOutputFile(options.json, summary.dump(2) + "\n");
  if (!options.plot.empty()) {
    MonteCarloResult plotted;
    plotted.spins = t.rounds;
    plotted.totalBet = result.totalBet;
    plotted.histogram = t.histogram;
    plotted.convergence = result.convergence;
    WriteOutputFile(options.plot,
                    SimulationPlot::Svg(plotted, machine.name + ": " + std::to_string(t.rounds) + " whole rounds"));
  }
  // Speed counts reel spins, not rounds: 1,000,000 base spins and 200,000 free spins in 2 s print
  // as 0.6M spins/s.
  const double spins = static_cast<double>(t.baseTally.hits + t.baseTally.misses + t.freeSpins);
  if (mpi) std::printf("%d MPI ranks: ", mpi->ranks());
  else if (settings.shards > 1) std::printf("shard %d/%d of %lld rounds: ", settings.shard, settings.shards, static_cast<long long>(options.spins));
  std::printf("%s, whole rounds, bet step %d (%lld coins)%s%s, %lld rounds (%.0f spins) on %d thread%s in %.2f s (%.1fM spins/s)\n",
              machine.name.c_str(), options.betStep, static_cast<long long>(result.totalBet),
              options.boosted ? ", boosted" : "", FullRoundReport::GamblePolicy(options.gamble, result).c_str(),
              static_cast<long long>(t.rounds), spins, options.threads,
              options.threads == 1 ? "" : "s", result.seconds, result.seconds > 0 ? spins / result.seconds / 1e6 : 0.0);
  std::fputs(FullRoundReport::Text(result).c_str(), stdout);
  std::printf("statistics (base spins): %s\n", csv.string().c_str());
}

void RunSimulate(const SimulateOptions& options, const GlobalOptions& global) {
  const MachineFiles files(REELHALL_BUILD_CONTENT_DIR);
  const KoMachineDefinition machine = files.Load(options.machine);
  // Its own --seed, else the run's (printed in the summary).
  const uint64_t seed = options.seed.value_or(global.runSeed);
  const size_t step = static_cast<size_t>(options.betStep);
  // A step with a target of 0.90 aims at 0.95 when boosted. Both modes turn this target into the
  // re-draw probability.
  const float targetRTP = KoBetLadder::kEntryLevelsRTP[step] + (options.boosted ? kBoostRTP : 0.0f);
  if (options.full) {
    RunFullRounds(options, machine, seed, targetRTP);
    return;
  }

  MonteCarloSettings settings;
  settings.spins = options.spins;
  settings.threads = options.threads;
  settings.seed = seed;
  settings.freeGame = options.freeSpins;
  settings.totalBet = KoBetLadder::kEntryLevels[step];
  settings.probRejectZero = KoProbRejectZero(targetRTP, machine.baseRTP, machine.stripsHitFreq);
  const std::filesystem::path csv = CsvPath(options);
  CheckOutputs(options, csv);

  std::optional<ProgressBar> bar;
  if (isatty(fileno(stderr))) {
    bar.emplace(static_cast<double>(options.spins), "spins");
    settings.progress = [&bar](int64_t done) { bar->Show(static_cast<double>(done)); };
  }
  const MonteCarloResult result = MonteCarlo::Run(machine, settings);
  if (bar) bar->Finish();

  WriteCsv(csv, machine, result.tally, result.spins, result.totalBet, targetRTP, settings.probRejectZero);

  // Built even without --json, because the interval and hit ratio printed below are read from it.
  const auto summary = Summary(options, machine, seed, settings, result, targetRTP);
  if (!options.json.empty()) WriteOutputFile(options.json, summary.dump(2) + "\n");
  if (!options.plot.empty())
    WriteOutputFile(options.plot, SimulationPlot::Svg(result, machine.name + ": " + std::to_string(result.spins) + " spins"));

  std::printf("%s, %s strips, bet step %d (%lld coins), %lld spins on %d thread%s in %.2f s (%.1fM spins/s)\n",
              machine.name.c_str(), options.freeSpins ? "free-game" : "base-game", options.betStep,
              static_cast<long long>(result.totalBet), static_cast<long long>(result.spins), options.threads,
              options.threads == 1 ? "" : "s", result.seconds, result.seconds > 0 ? static_cast<double>(result.spins) / result.seconds / 1e6 : 0.0);
  std::printf("RTP %.6f  (99%% interval %.6f .. %.6f)  hit ratio %.6f  re-drawn %lld\n", result.rtp(),
              summary["confidence99"][0].get<double>(), summary["confidence99"][1].get<double>(),
              summary["hitRatio"].get<double>(), static_cast<long long>(result.tally.zerosRejected));
  std::printf("statistics: %s\n", csv.string().c_str());
}

}  // namespace

// The options live in a shared_ptr because the parser writes into them after this function has
// returned; the callback's copy keeps them alive. global is held by reference, so it must outlive
// the parse, and its runSeed is read only when the command runs.
void AddSimulateCommand(CLI::App& app, const GlobalOptions& global) {
  auto options = std::make_shared<SimulateOptions>();
  CLI::App* simulate = app.add_subcommand(
      "simulate", "Spin a machine many times as its simulation mode does and write the statistics");
  simulate->add_option("--machine", options->machine, "Machine name (content/machines/NAME.json) or a .json file")
      ->required();
  simulate->add_option("--spins", options->spins, "Number of spins")
      ->required()
      ->check(WholeNumber<int64_t>(1, MonteCarlo::kMaxSpins));
  AddThreadsOption(*simulate, options->threads);
  simulate->add_option("--seed", options->seed, "Seed: the same seed gives the same figures (default: the top-level --seed)")
      ->check(WholeNumber<uint64_t>(0, UINT64_MAX));
  simulate->add_option("--bet-step", options->betStep, "Bet step 0..19 whose target RTP steers the re-draws")
      ->check(CLI::Range(0, KoBetLadder::kSteps - 1));
  simulate->add_flag("--free-spins", options->freeSpins, "Use the free-game strips (nothing is re-drawn)");
  CLI::Option* full = simulate->add_flag(
      "--full", options->full, "Whole rounds: every paid spin with the free games and bonus games it starts (--spins counts rounds)");
  simulate->add_flag("--boosted", options->boosted, "Every paid spin is a boosted spin (the step's target RTP + 0.05)");
  full->excludes("--free-spins");
  simulate->add_option("--gamble", options->gamble,
                       "N: on a machine with the card gamble, gamble every base-game win that starts nothing for up to "
                       "N won deals, then collect (with --full; default 0: never)")
      ->check(WholeNumber<int>(0, RoundGamble::kMostWins))
      ->needs(full);
  simulate->add_option("--shard", options->shard, "I/N: play only shard I of N of the run (with --full; see merge)")
      ->needs(full);
  simulate->add_option("--out", options->out, "Statistics file (default: SimulationOutput.csv in the data folder)");
  simulate->add_option("--json", options->json, "Write a JSON summary to this file");
  simulate->add_option("--plot", options->plot, "Write an SVG of the win distribution and the RTP over the run");
  simulate->add_flag("--mpi", options->mpi, "Under mpirun: one run over all its ranks, reported by rank 0 (with --full)")
      ->needs(full)
      ->excludes("--shard")
      ->excludes("--plot");
  simulate->callback([options, &global] { RunSimulate(*options, global); });
}

}  // namespace reelhall::app
