#include "maths/bonus/KoPickBonusRules.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "maths/MachineLoader.h"
#include "platform/base/Log.h"

namespace reelhall {

int64_t KoPickBonusRules::Scaled(int multiplier, int64_t units, int64_t totalBet, int unitBet) {
  if (unitBet <= 0) return 0;
  // The product is formed in 64 bits before the division; one past the 64-bit limit is held
  // there, like every other coin total.
  const int64_t units64 = static_cast<int64_t>(multiplier) * units;
  int64_t product = 0;
  if (__builtin_mul_overflow(units64, totalBet, &product))
    return (units64 < 0) == (totalBet < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return product / unitBet;
}

int KoPickBonusRules::StrikeBoxesOf(const KoMachineDefinition& machine) {
  const nlohmann::json& screen = machine.screen.json();
  const nlohmann::json* pick = screen.is_object() && screen.contains("pickBonus") ? &screen["pickBonus"] : nullptr;
  if (!pick || !pick->is_object() || !pick->contains("strikeBoxes")) return kDefaultStrikeBoxes;
  const nlohmann::json& value = (*pick)["strikeBoxes"];
  if (value.is_number_integer()) {
    const int boxes = value.get<int>();
    if (boxes >= 1 && boxes <= kMostStrikeBoxes) return boxes;
  }
  platform::Log::Error("Machine " + machine.name + ": screen.pickBonus.strikeBoxes must be a whole number from 1 to " +
                       std::to_string(kMostStrikeBoxes) + "; the pick bonus uses " +
                       std::to_string(kDefaultStrikeBoxes));
  return kDefaultStrikeBoxes;
}

int KoPickBonusRules::StrikeBonus(int strikes) {
  if (strikes == 0) return kNoStrikeBonus;
  if (strikes == 1) return kOneStrikeBonus;
  return 0;
}

int KoPickBonusRules::PayMultiplierForScatter(int count, KoSymbolType symbolType) {
  if (symbolType != KoSymbolType::SymbolBonus_1) return 0;
  switch (std::min(5, count)) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 5;
    default: return 0;
  }
}

KoPickBonusRules::Row KoPickBonusRules::Deal(int level, platform::Random& random) {
  const Row& row = kRewardsTable[static_cast<size_t>(std::clamp(level, 0, kMaxLevels - 1))];
  std::vector<int> pool(row.begin(), row.end());
  Row dealt{};
  for (int j = 0; j < kMaxNumOptions; ++j) {
    const int index = random.Range(0, kMaxNumOptions - j);
    dealt[static_cast<size_t>(j)] = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
  }
  return dealt;
}

namespace {

// Average table units still to come from level `level` on with `strikes` strikes so far,
// the strike bonus included.
double ExpectedFrom(int level, int strikes, int strikeBoxes) {
  if (strikes >= strikeBoxes) return KoPickBonusRules::StrikeBonus(strikes);
  if (level >= KoPickBonusRules::kMaxLevels) return KoPickBonusRules::StrikeBonus(strikes);
  const KoPickBonusRules::Row& row = KoPickBonusRules::kRewardsTable[static_cast<size_t>(level)];
  const int zeros = static_cast<int>(std::count(row.begin(), row.end(), 0));
  const int prizes = KoPickBonusRules::kMaxNumOptions - zeros;
  double prizeSum = 0;
  for (int v : row) prizeSum += v;
  const double meanPrize = prizes > 0 ? prizeSum / prizes : 0;
  // Blind picks turn the tiles over in a uniformly random order: k strikes come before the
  // first prize with the chance that the first k tiles are strikes and the next one a prize.
  double expected = 0;
  double allStrikesSoFar = 1;  // chance that the first k picks were all strikes
  for (int k = 0; k <= zeros; ++k) {
    const int left = KoPickBonusRules::kMaxNumOptions - k;
    if (strikes + k >= strikeBoxes) {
      // The row fills on the k-th strike before any prize shows.
      expected += allStrikesSoFar * KoPickBonusRules::StrikeBonus(strikes + k);
      break;
    }
    const double prizeNext = static_cast<double>(prizes) / left;
    expected += allStrikesSoFar * prizeNext * (meanPrize + ExpectedFrom(level + 1, strikes + k, strikeBoxes));
    if (k == zeros) break;
    allStrikesSoFar *= static_cast<double>(zeros - k) / left;
  }
  return expected;
}

}  // namespace

double KoPickBonusRules::ExpectedUnits(int strikeBoxes) { return ExpectedFrom(0, 0, std::max(1, strikeBoxes)); }

void KoPickBonusRound::Start(int multiplier) {
  _multiplier = multiplier;
  _level = 0;
  _strikes = 0;
  _totalReward = 0;
  _finished = false;
}

bool KoPickBonusRound::Resume(int multiplier, int level, int strikes, int64_t totalReward, bool finished) {
  if (multiplier < 0 || level < 0 || level > KoPickBonusRules::kMaxLevels || strikes < 0 ||
      strikes > _strikeBoxes || totalReward < 0)
    return false;
  _multiplier = multiplier;
  _level = level;
  _strikes = strikes;
  _totalReward = totalReward;
  _finished = finished;
  return true;
}

KoPickBonusRound::PickResult KoPickBonusRound::Pick(int64_t coins) {
  if (coins != 0) {
    _totalReward += coins;
    return PickResult::Prize;
  }
  ++_strikes;
  return _strikes >= _strikeBoxes ? PickResult::StrikedOut : PickResult::Strike;
}

bool KoPickBonusRound::NextLevel() {
  if (_level < KoPickBonusRules::kMaxLevels) ++_level;
  return _level < KoPickBonusRules::kMaxLevels;
}

int64_t KoPickBonusRound::Finish(int64_t totalBet, int unitBet) {
  if (!_finished) {
    _finished = true;
    _totalReward += KoPickBonusRules::Scaled(_multiplier, KoPickBonusRules::StrikeBonus(_strikes), totalBet, unitBet);
  }
  return _totalReward;
}

}  // namespace reelhall
