#include "simulation/MonteCarlo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "maths/fast/KoGridEvaluator.h"
#include "maths/fast/KoMachineOutcomes.h"
#include "maths/KoMatchFinder.h"
#include "maths/fast/KoWindowCodes.h"
#include "platform/base/Random.h"
#include "simulation/KoUint128.h"
#include "simulation/StopDraw.h"
#include "simulation/StripWindows.h"
#include "simulation/WorkerThreads.h"

namespace reelhall {
namespace {

// Kept per chunk since floating-point sums depend on the order of adding and the convergence
// points need the wins up to a given chunk.
struct ChunkResult {
  int64_t spins = 0;
  int64_t creditsWon = 0;
  double sumSquaredWins = 0;
};

// One thread's spinning machinery, made once and reused for every chunk it takes.
// Cache-line aligned: workers written to side by side would slow each other down at every
// spin (false sharing).
class alignas(64) Spinner {
 public:
  Spinner(const KoMachineDefinition& machine, const KoWindowCodes& windows, const MonteCarloSettings& settings)
      : _machine(machine),
        _windows(windows),
        _settings(settings),
        _lineBet(MonteCarlo::LineBet(machine, settings.totalBet)),
        _draw(windows),
        _control(settings.freeGame ? -1.0f : settings.probRejectZero),  // never on the free-game strips
        _bins(settings.totalBet),
        _spinsByWin(SmallWins(settings.totalBet)),
        _grid(machine.columns, machine.rows, machine.dictionary),
        _stops(static_cast<size_t>(windows.columns())),
        _evaluator(SimulationTallyRecorder{&tally}) {}

  SimulationTally tally;
  WinHistogram histogram;

  // Lean on purpose: whatever this loop does besides drawing and evaluating costs every spin.
  ChunkResult RunChunk(uint64_t stream, int64_t spins, std::atomic<int64_t>& done) {
    platform::Random random(ChunkStreamSeed(_settings.seed, stream));
    ChunkResult result;
    int64_t hits = 0;
    int64_t unreported = 0;
    for (int64_t i = 0; i < spins; ++i) {
      // The control's bits are drawn for every spin, as on the machine screen.
      const StopDraw::Drawn drawn = _draw.Draw(random, _stops);
      const KoWinTotal* outcome = &Evaluate(drawn.liveAt);
      if (!outcome->wins() && _control.Redraws(drawn.controlBits)) {
        ++tally.zerosRejected;
        outcome = &Evaluate(_draw.Draw(random, _stops).liveAt);
      }
      const int64_t coins = outcome->Coins(_lineBet);
      hits += outcome->wins();
      if (static_cast<uint64_t>(coins) < _spinsByWin.size()) {
        ++_spinsByWin[static_cast<size_t>(coins)];
      } else {
        KoAddCoins(result.creditsWon, coins);
        result.sumSquaredWins += static_cast<double>(coins) * static_cast<double>(coins);
        histogram.AddCoins(_bins, coins);
      }
      if (++unreported == 65536) {
        done += unreported;
        unreported = 0;
      }
    }
    done += unreported;
    AddSmallWins(result);
    tally.hits += hits;
    tally.misses += spins - hits;
    KoAddCoins(tally.creditsWon, result.creditsWon);
    result.spins = spins;
    return result;
  }

 private:
  // Most spins win nothing or a few bets: they are counted by their win, one counter a spin, and
  // summed, squared and binned once a chunk from the counts, exactly.
  static constexpr int64_t kSmallWinsInBets = 16;
  static constexpr int64_t kMaxSmallWins = int64_t{1} << 14;
  static size_t SmallWins(int64_t totalBet) {
    return static_cast<size_t>(std::clamp(kSmallWinsInBets * totalBet, int64_t{1}, kMaxSmallWins));
  }

  void AddSmallWins(ChunkResult& result) {
    KoUint128 squares = 0;
    for (size_t coins = 0; coins < _spinsByWin.size(); ++coins) {
      const int64_t spins = _spinsByWin[coins];
      if (spins == 0) continue;
      _spinsByWin[coins] = 0;
      const auto win = static_cast<int64_t>(coins);
      KoAddCoins(result.creditsWon, win * spins);
      squares += static_cast<KoUint128>(win * win) * static_cast<uint64_t>(spins);
      histogram.counts[static_cast<size_t>(_bins.BinOf(win))] += spins;
    }
    result.sumSquaredWins += static_cast<double>(squares);
  }

  const KoWinTotal& Evaluate(int64_t liveAt) {
    return _evaluator.Evaluate(_windows, _stops, _machine.lines, _settings.freeGame, _grid, liveAt);
  }

  const KoMachineDefinition& _machine;
  const KoWindowCodes& _windows;
  const MonteCarloSettings& _settings;
  double _lineBet;
  StopDraw _draw;
  RedrawThreshold _control;
  CoinBins _bins;
  std::vector<int64_t> _spinsByWin;  // this chunk's spins by their coin win, up to SmallWins()
  KoPlainGrid _grid;  // for the grids only the rules can judge
  std::vector<int> _stops;
  KoGridEvaluator<SimulationTallyRecorder> _evaluator;
};

}  // namespace

// The result is at least 1, so LineBet can divide by it.
int MonteCarlo::UnitBet(const KoMachineDefinition& machine) {
  if (machine.unitBet > 0) return machine.unitBet;
  return std::max(1, static_cast<int>(machine.lines.size()));
}

double MonteCarlo::LineBet(const KoMachineDefinition& machine, int64_t totalBet) {
  // Integer division before the cast: 105 coins over 20 units bet 5 a unit, and the 5 left over
  // still count in the total bet the return is measured against. A total below the unit bet gives
  // 0.
  return static_cast<double>(totalBet / UnitBet(machine));
}

MonteCarloResult MonteCarlo::Run(const KoMachineDefinition& machine, const MonteCarloSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  // Wilds that always expand do so before every evaluation, as on the screen.
  const StripWindows windows(machine, settings.freeGame, machine.alwaysExpandingWild);
  MonteCarloResult result;
  result.spins = std::clamp<int64_t>(settings.spins, 0, kMaxSpins);
  result.totalBet = settings.totalBet;
  result.lineBet = LineBet(machine, settings.totalBet);

  // Chunks depend on the spin count only; about 500 of them keep every thread busy to the end.
  // Each chunk's result is kept for the convergence curve: kMaxSpins bounds them to ~240 000.
  const int64_t chunkSize = std::clamp<int64_t>((result.spins + 511) / 512, 1, int64_t{1} << 22);
  const int64_t chunks = (result.spins + chunkSize - 1) / chunkSize;
  std::vector<ChunkResult> chunkResults(static_cast<size_t>(chunks));
  const int threads = static_cast<int>(std::clamp<int64_t>(settings.threads, 1, std::max<int64_t>(chunks, 1)));
  // The machine's wins and what each stop shows, worked out once, shared read-only by every thread.
  const KoWindowCodes codes(KoMachineOutcomes::Build(machine), windows.columnWindows(), windows.rows());
  std::vector<std::unique_ptr<Spinner>> spinners;
  for (int i = 0; i < threads; ++i) spinners.push_back(std::make_unique<Spinner>(machine, codes, settings));

  std::atomic<int64_t> nextChunk{0};
  std::atomic<int64_t> done{0};
  RunWorkerThreads(
      threads,
      [&](int worker) {
        for (int64_t chunk = nextChunk++; chunk < chunks; chunk = nextChunk++) {
          const int64_t spins = std::min(chunkSize, result.spins - chunk * chunkSize);
          chunkResults[static_cast<size_t>(chunk)] =
              spinners[static_cast<size_t>(worker)]->RunChunk(static_cast<uint64_t>(chunk), spins, done);
        }
      },
      settings.progress ? std::function<void()>([&] { settings.progress(done.load()); }) : nullptr);

  for (const auto& spinner : spinners) {
    result.tally.Merge(spinner->tally);
    result.histogram.Merge(spinner->histogram);
  }
  int64_t spinsSoFar = 0;
  int64_t wonSoFar = 0;
  const size_t step = std::max<size_t>(1, chunkResults.size() / 256);
  for (size_t i = 0; i < chunkResults.size(); ++i) {
    const ChunkResult& chunk = chunkResults[i];
    spinsSoFar += chunk.spins;
    KoAddCoins(wonSoFar, chunk.creditsWon);
    result.sumSquaredWins += chunk.sumSquaredWins;
    if ((i + 1) % step == 0 || i + 1 == chunkResults.size())
      result.convergence.push_back(
          {spinsSoFar, static_cast<double>(wonSoFar) / (static_cast<double>(settings.totalBet) * spinsSoFar)});
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

double MonteCarloResult::rtp() const {
  return spins == 0 ? 0 : static_cast<double>(tally.creditsWon) / (static_cast<double>(totalBet) * spins);
}

double MonteCarloResult::standardDeviation() const {
  if (spins == 0 || totalBet == 0) return 0;
  const double bet = static_cast<double>(totalBet);
  const double mean = static_cast<double>(tally.creditsWon) / spins / bet;
  const double meanSquare = sumSquaredWins / spins / (bet * bet);
  // Rounding can push the difference slightly below 0 when wins hardly vary, and the square root
  // would then be NaN.
  return std::sqrt(std::max(0.0, meanSquare - mean * mean));
}

double MonteCarloResult::standardError() const {
  return spins == 0 ? 0 : standardDeviation() / std::sqrt(static_cast<double>(spins));
}

}  // namespace reelhall
