#include "maths/bonus/KoZLGraveTemplates.h"

#include "platform/base/Random.h"

namespace reelhall {

using P = KoZLBGRewardTypes;

KoZLBGRewardTypes KoZLGraveTemplates::Draw(platform::Random& random) const {
  const auto& hand = hands[static_cast<size_t>(random.Range(0, static_cast<int>(hands.size())))];
  return hand[static_cast<size_t>(random.Range(0, static_cast<int>(hand.size())))];
}

std::vector<double> KoZLGraveTemplates::PrizeOdds() const {
  std::vector<double> odds(kZLBGRewardTypeCount, 0.0);
  for (const auto& hand : hands)
    for (const KoZLBGRewardTypes prize : hand)
      odds[static_cast<size_t>(prize)] += 1.0 / static_cast<double>(hands.size() * hand.size());
  return odds;
}

KoZLGraveTemplates KoZLGraveTemplates::Standard() {
  // Three hands: a rich one with coins, one with spins and one with multipliers, each with a
  // small prize twice so the big ones stay rare.
  return {{{P::Coins_500, P::Coins_500, P::Coins_1000, P::Coins_2000},
           {P::FreeSpins_3, P::FreeSpins_3, P::FreeSpins_5, P::FreeSpins_8},
           {P::Multiplier_1, P::Multiplier_1, P::Coins_500, P::Multiplier_2}}};
}

KoZLGraveWorth KoZLGraveWorth::Of(const KoZLGraveTemplates& templates, int graves) {
  const std::vector<double> odds = templates.PrizeOdds();
  double coins = 0, spins = 0, steps = 0;
  for (int i = 0; i < kZLBGRewardTypeCount; ++i) {
    KoZLGraveTally one{.coins = 0, .freeSpins = 0, .multiplier = 0};
    one.Apply(static_cast<KoZLBGRewardTypes>(i));
    coins += odds[static_cast<size_t>(i)] * static_cast<double>(one.coins);
    spins += odds[static_cast<size_t>(i)] * one.freeSpins;
    steps += odds[static_cast<size_t>(i)] * one.multiplier;
  }
  const double n = graves;
  KoZLGraveWorth worth;
  worth.coins = n * coins;
  worth.freeSpins = KoZLGraveTally::kStartFreeSpins + n * spins;
  worth.freeGameMultiplier = 1 + n * steps;
  // E[(5 + S)(1 + M)] with S and M sums of n independent picks: the cross terms of one pick
  // vanish (a pick gives spins or steps, never both), which takes n E[s] E[m] off the product.
  worth.spinsTimesMultiplier = worth.freeSpins * worth.freeGameMultiplier - n * spins * steps;
  return worth;
}

}  // namespace reelhall
