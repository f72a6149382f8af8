/*
 * Plays complete rounds, base spin and features together, on several threads and gathers them into
 * one result. Run cuts the rounds into numbered chunks, keeps those of its shard and lets threads
 * take them from a shared counter. A chunk's seeds depend on its number, not on the thread that
 * plays it. Each worker fills its own tally, and these are merged once the threads are done; the
 * coins of each chunk are kept apart for the convergence curve. The result's figures are then
 * derived from the merged tally.
 */
#include "simulation/WholeRounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>

#include "simulation/MonteCarlo.h"
#include "simulation/RoundGamble.h"
#include "simulation/StopDraw.h"
#include "simulation/WorkerThreads.h"

namespace reelhall {

void WholeRoundTally::Add(const RoundRecord& round, int64_t totalBet) {
  ++rounds;
  freeSpins += round.freeSpins;
  KoAddCoins(baseCoins, round.baseCoins);
  for (size_t k = 0; k < featureCoins.size(); ++k) {
    KoAddCoins(featureCoins[k], round.featureCoins[k]);
    featureStarts[k] += round.featureStarts[k];
    featureLength[k] += round.featureLength[k];
  }
  const int64_t won = round.total();
  // A round whose base spin hit counts as a hit even when its total is not above zero.
  if (won > 0 || round.baseHit) ++hits;
  // The square needs 128 bits: a win of 2^40 coins squares to 2^80. The sign is dropped first, as
  // squaring makes it irrelevant.
  const auto magnitude = static_cast<KoUint128>(won < 0 ? -won : won);
  sumSquaredCoins += magnitude * magnitude;
  largestWin = std::max(largestWin, won);
  histogram.Add(static_cast<double>(won) / static_cast<double>(totalBet));
}

void WholeRoundTally::Merge(const WholeRoundTally& other) {
  rounds += other.rounds;
  hits += other.hits;
  freeSpins += other.freeSpins;
  KoAddCoins(baseCoins, other.baseCoins);
  for (size_t k = 0; k < featureCoins.size(); ++k) {
    KoAddCoins(featureCoins[k], other.featureCoins[k]);
    featureStarts[k] += other.featureStarts[k];
    featureLength[k] += other.featureLength[k];
  }
  sumSquaredCoins += other.sumSquaredCoins;
  largestWin = std::max(largestWin, other.largestWin);
  histogram.Merge(other.histogram);
  baseTally.Merge(other.baseTally);
}

int64_t WholeRoundTally::totalCoins() const {
  int64_t sum = baseCoins;
  for (const int64_t coins : featureCoins) KoAddCoins(sum, coins);
  return sum;
}

namespace {

// The gamble draws from streams of its own, above every chunk's: a policy leaves the rounds
// themselves as they are, so runs with and without it differ by the gamble alone.
constexpr uint64_t kGambleStreams = uint64_t{1} << 62;

// The gamble of a run, if its machine offers one and its policy takes it.
std::optional<RoundGamble> GambleOf(const KoMachineDefinition& machine, const WholeRoundSettings& settings,
                                    const std::vector<std::string>& features) {
  if (settings.gambleWins <= 0 || !RoundModels::OffersGamble(machine)) return std::nullopt;
  // The size is taken before Run appends the gamble's name, so it equals the index that name gets:
  // after two features, 2. Run must therefore call this before the append.
  return RoundGamble(settings.gambleWins, static_cast<int>(features.size()));
}

// One thread's round machinery, made once and reused for every chunk it takes.
class alignas(64) RoundWorker {
 public:
  RoundWorker(const RoundStrips& strips, const WholeRoundSettings& settings, std::optional<RoundGamble> gamble)
      : _settings(settings), _control(settings.probRejectZero), _reels(strips, settings.totalBet),
        _model(RoundModels::For(strips.machine())), _gamble(gamble) {}

  WholeRoundTally tally;

  // Returns the chunk's coins.
  int64_t RunChunk(uint64_t stream, int64_t rounds, std::atomic<int64_t>& done) {
    int64_t won = 0;
    platform::Random random(ChunkStreamSeed(_settings.seed, stream));
    platform::Random gambleRandom(ChunkStreamSeed(_settings.seed, kGambleStreams + stream));
    RoundRecord round;
    int64_t unreported = 0;
    for (int64_t i = 0; i < rounds; ++i) {
      // One record serves the whole chunk, so the previous round's coins must be gone before the
      // model plays.
      round.Clear();
      _model->Play(_reels, random, _control, round);
      // The gamble comes before the tally, so the histogram, the largest win and the chunk's coins
      // all see the round as the gamble left it.
      if (_gamble) _gamble->Play(round, gambleRandom);
      tally.Add(round, _settings.totalBet);
      KoAddCoins(won, round.total());
      // Threads touch the shared counter only once per 16384 rounds, which keeps them from
      // contending for it at every round; progress lags by that much at most per thread.
      if (++unreported == 16384) {
        done += unreported;
        unreported = 0;
      }
    }
    // Reports the remainder: a chunk of 20,000 rounds adds 16,384 and then 3,616.
    done += unreported;
    return won;
  }

  // The base spins' statistics, kept by the reels.
  const SimulationTally& baseTally() const { return _reels.tally; }

 private:
  // Refers to the settings given to Run, so a worker must not outlive that call.
  const WholeRoundSettings& _settings;
  RedrawThreshold _control;
  RoundReels _reels;
  std::unique_ptr<IRoundModel> _model;
  std::optional<RoundGamble> _gamble;
};

}  // namespace

WholeRoundResult WholeRounds::Run(const KoMachineDefinition& machine, const WholeRoundSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  WholeRoundResult result;
  result.totalBet = settings.totalBet;
  result.features = RoundModels::For(machine)->Features();
  const std::optional<RoundGamble> gamble = GambleOf(machine, settings, result.features);
  if (gamble) result.features.emplace_back(RoundGamble::kFeature);
  const int64_t rounds = std::clamp<int64_t>(settings.rounds, 0, MonteCarlo::kMaxSpins);
  // For 1,000,000 rounds this gives 1,954 a chunk and 512 chunks, the last with 1,506 rounds. The
  // size depends on the rounds alone; if threads or shards changed it, the same chunk number would
  // stand for other rounds.
  const int64_t chunkSize = std::clamp<int64_t>((rounds + 511) / 512, 1, int64_t{1} << 20);
  const int64_t chunks = (rounds + chunkSize - 1) / chunkSize;
  const int threads = static_cast<int>(std::clamp<int64_t>(settings.threads, 1, std::max<int64_t>(chunks, 1)));
  const RoundStrips strips(machine);
  // Each made on its own thread: a worker's heap blocks (its stops, its model, its evaluators'
  // buffers) then come from that thread's arena. Made side by side on the calling thread, blocks
  // of different workers shared cache lines written at every spin: about 30 % more CPU time a
  // round on 15 threads.
  std::vector<std::unique_ptr<RoundWorker>> workers(static_cast<size_t>(threads));

  const int shards = std::max(1, settings.shards);
  const int64_t shard = std::clamp<int64_t>(settings.shard, 0, shards - 1);
  // The chunks of this shard, in order.
  std::vector<int64_t> mine;
  // Shards interleave: of 10 chunks and 4 shards, shard 1 takes chunks 1, 5 and 9. Runs with the
  // same rounds and shard count cover each chunk exactly once between them.
  for (int64_t chunk = shard; chunk < chunks; chunk += shards) mine.push_back(chunk);
  // One slot per chunk, written by the one thread that took it, so no lock is needed and finishing
  // order does not matter.
  std::vector<int64_t> chunkCoins(mine.size());
  std::atomic<int64_t> nextChunk{0};
  std::atomic<int64_t> done{0};
  RunWorkerThreads(
      threads,
      [&](int worker) {
        // Made before a chunk is asked for, so a thread that gets none still leaves a worker for
        // the merge, which dereferences every slot.
        workers[static_cast<size_t>(worker)] = std::make_unique<RoundWorker>(strips, settings, gamble);
        for (int64_t next = nextChunk++; next < static_cast<int64_t>(mine.size()); next = nextChunk++) {
          const int64_t chunk = mine[static_cast<size_t>(next)];
          chunkCoins[static_cast<size_t>(next)] = workers[static_cast<size_t>(worker)]->RunChunk(static_cast<uint64_t>(chunk),
                                                          std::min(chunkSize, rounds - chunk * chunkSize), done);
        }
      },
      settings.progress ? std::function<void()>([&] { settings.progress(done.load()); }) : nullptr);
  for (const auto& worker : workers) {
    result.tally.Merge(worker->tally);
    // Add leaves the tally's baseTally alone, so merging the reels' counters here counts the base
    // spins once.
    result.tally.baseTally.Merge(worker->baseTally());
  }
  int64_t roundsSoFar = 0;
  int64_t wonSoFar = 0;
  // 512 chunks give a step of 2 and 256 points; 300 give a step of 1 and a point each. The last
  // chunk always closes the curve.
  const size_t step = std::max<size_t>(1, chunkCoins.size() / 256);
  for (size_t i = 0; i < chunkCoins.size(); ++i) {
    // Must match the length passed to RunChunk, or the curve would divide by the wrong wager.
    roundsSoFar += std::min(chunkSize, rounds - mine[i] * chunkSize);
    KoAddCoins(wonSoFar, chunkCoins[i]);
    if ((i + 1) % step == 0 || i + 1 == chunkCoins.size())
      result.convergence.push_back(
          {roundsSoFar, static_cast<double>(wonSoFar) / (static_cast<double>(settings.totalBet) * roundsSoFar)});
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

double WholeRoundResult::rtp() const {
  return tally.rounds == 0 ? 0 : static_cast<double>(tally.totalCoins()) / (static_cast<double>(totalBet) * tally.rounds);
}

double WholeRoundResult::BaseRtp() const {
  return tally.rounds == 0 ? 0 : static_cast<double>(tally.baseCoins) / (static_cast<double>(totalBet) * tally.rounds);
}

// The index is that of the features list and is not checked, so a -1 from GambleFeature must not
// be passed on.
double WholeRoundResult::FeatureRtp(int feature) const {
  return tally.rounds == 0 ? 0
                           : static_cast<double>(tally.featureCoins[static_cast<size_t>(feature)]) /
                                 (static_cast<double>(totalBet) * tally.rounds);
}

int WholeRoundResult::GambleFeature() const {
  const auto at = std::find(features.begin(), features.end(), RoundGamble::kFeature);
  return at == features.end() ? -1 : static_cast<int>(at - features.begin());
}

// Root of the mean square less the squared mean, in bets: at a bet of 10, wins of 0 and 20 coins
// give 2 - 1 and a deviation of 1. The floor at zero catches a slightly negative difference from
// rounding.
double WholeRoundResult::standardDeviation() const {
  if (tally.rounds == 0 || totalBet == 0) return 0;
  const double bet = static_cast<double>(totalBet);
  const double mean = rtp();
  const double meanSquare = static_cast<double>(tally.sumSquaredCoins) / static_cast<double>(tally.rounds) / (bet * bet);
  return std::sqrt(std::max(0.0, meanSquare - mean * mean));
}

// A deviation of 8 bets over 1,000,000 rounds leaves the measured return uncertain by 8 / 1000 =
// 0.008.
double WholeRoundResult::standardError() const {
  return tally.rounds == 0 ? 0 : standardDeviation() / std::sqrt(static_cast<double>(tally.rounds));
}

double WholeRoundResult::hitFrequency() const {
  return tally.rounds == 0 ? 0 : static_cast<double>(tally.hits) / static_cast<double>(tally.rounds);
}

}  // namespace reelhall
