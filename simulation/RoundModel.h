#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maths/MachineLoader.h"
#include "platform/base/Random.h"
#include "simulation/RoundReels.h"
#include "simulation/SimulationTally.h"

namespace reelhall {

// What one whole round paid and started, in coins, split by where the coins came from.
struct RoundRecord {
  static constexpr int kMaxFeatures = 6;
  int64_t baseCoins = 0;
  bool baseHit = false;
  int64_t freeSpins = 0;  // free spins played in the round
  std::array<int64_t, kMaxFeatures> featureCoins{};
  std::array<int, kMaxFeatures> featureStarts{};
  std::array<int64_t, kMaxFeatures> featureLength{};  // free spins, mill turns, picks ...

  void Clear() { *this = RoundRecord{}; }
  int64_t total() const {
    int64_t sum = baseCoins;
    for (const int64_t coins : featureCoins) KoAddCoins(sum, coins);
    return sum;
  }
};

// Every round starts so: the paid spin, with the re-draw control, its coins and hit recorded.
inline void PlayPaidSpin(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  const RoundReels::Spin spin = reels.Base(random, control);
  round.baseCoins = spin.coins;
  round.baseHit = spin.hit;
}

// A machine's rules beyond the strips: from a paid base spin, whatever it starts, played to the
// end as the machine's screen plays it (a player who chooses does so at random). One per thread.
class IRoundModel {
 public:
  virtual ~IRoundModel() = default;
  // The features this machine's rounds can hold, in RoundRecord order ("free games", "mill").
  virtual std::vector<std::string> Features() const = 0;
  virtual void Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) = 0;
};

// The round models by rule kind (KoRuleKindOf). A machine of a kind without a model plays base
// spins alone.
struct RoundModels {
  static std::unique_ptr<IRoundModel> For(const KoMachineDefinition& machine);
  // Whether the machine's screen offers the card gamble (RoundGamble plays it).
  static bool OffersGamble(const KoMachineDefinition& machine);
};

}  // namespace reelhall
