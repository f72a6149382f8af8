/*
 * Plays the gems machine's round: a paid spin, then a pick bonus if the reels show enough chests.
 * The bonus goes level by level, dealing a row and picking tiles until a prize leads to the next
 * level or the bonus ends. Its coins are worked out once, at the end, and Play books them under
 * the feature.
 */
#include "simulation/GemsRound.h"

#include <algorithm>
#include <numeric>

#include "maths/bonus/KoPickBonusRules.h"

namespace reelhall {

PickBonusPlayed PlayPickBonus(int multiplier, int strikeBoxes, int64_t totalBet, int unitBet, platform::Random& deals,
                              const GemPicker& pick) {
  PickBonusPlayed played;
  KoPickBonusRound bonus(strikeBoxes);
  bonus.Start(multiplier);
  bool over = false;
  do {
    const KoPickBonusRules::Row dealt = KoPickBonusRules::Deal(bonus.level(), deals);
    std::array<int, KoPickBonusRules::kMaxNumOptions> faceDown{};
    std::iota(faceDown.begin(), faceDown.end(), 0);
    size_t left = faceDown.size();
    // Strike here only lets the picking loop start; the first pick replaces it.
    KoPickBonusRound::PickResult result = KoPickBonusRound::PickResult::Strike;
    while (result == KoPickBonusRound::PickResult::Strike && left > 0) {
      // A picked tile's place is taken by the last face-down one.
      const size_t chosen = std::min(pick(std::span<const int>(faceDown.data(), left)), left - 1);
      const int tile = faceDown[chosen];
      // Keeps the face-down tiles together at the front: with five left, picking place 1 moves the
      // tile from place 4 there and leaves four, so no tile comes up twice.
      faceDown[chosen] = faceDown[--left];
      ++played.picks;
      result = bonus.Pick(KoPickBonusRules::Scaled(multiplier, dealt[static_cast<size_t>(tile)], totalBet, unitBet));
    }
    // Goes on only after a prize with another level to follow; a row used up on strikes also ends
    // the bonus.
    over = result != KoPickBonusRound::PickResult::Prize || !bonus.NextLevel();
  } while (!over);
  played.coins = bonus.Finish(totalBet, unitBet);
  return played;
}

// Deals and picks draw from the same generator in turn, so their order decides what a seed gives.
PickBonusPlayed PlayPickBonus(int multiplier, int strikeBoxes, int64_t totalBet, int unitBet, platform::Random& random) {
  return PlayPickBonus(multiplier, strikeBoxes, totalBet, unitBet, random,
                       [&random](std::span<const int> faceDown) {
                         return static_cast<size_t>(random.Below(static_cast<uint32_t>(faceDown.size())));
                       });
}

GemsRound::GemsRound(const KoMachineDefinition& machine)
    : _chestMinimum(machine.dictionary.RuleOf(kChestSymbol).ScatterMinimum(false)),
      _strikeBoxes(KoPickBonusRules::StrikeBoxesOf(machine)),
      _unitBet(machine.unitBet) {}

void GemsRound::Play(RoundReels& reels, platform::Random& random, const RedrawThreshold& control, RoundRecord& round) {
  PlayPaidSpin(reels, random, control, round);
  const int chests = reels.Scatters(kChestSymbol);
  if (chests < _chestMinimum) return;
  const int multiplier = KoPickBonusRules::PayMultiplierForScatter(chests, kChestSymbol);
  const PickBonusPlayed played = PlayPickBonus(multiplier, _strikeBoxes, reels.totalBet(), _unitBet, random);
  ++round.featureStarts[kPickBonus];
  // The feature's length is counted in picks, strikes included.
  round.featureLength[kPickBonus] += played.picks;
  KoAddCoins(round.featureCoins[kPickBonus], played.coins);
}

}  // namespace reelhall
