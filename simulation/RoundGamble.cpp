/*
 * Plays the card gamble on a finished round and books the change in its win as a feature. It has
 * to run after the round's model, whose feature starts decide whether a gamble is possible.
 */
#include "simulation/RoundGamble.h"

#include <algorithm>

#include "maths/bonus/KoGambleRules.h"

namespace reelhall {

GambleOutcome PlayGamble(int64_t stake, int wins, platform::Random& random) {
  GambleOutcome outcome{stake, 0};
  for (int won = 0; won < wins; ++won) {
    const KoDealtCards cards = KoGambleRules::Deal(random);
    const KoCardValue& picked = cards.player[static_cast<size_t>(random.Range(0, static_cast<int>(cards.player.size())))];
    ++outcome.deals;
    if (!KoGambleRules::IsWin(cards.dealer, picked)) {
      outcome.paid = 0;
      break;
    }
    KoAddCoins(outcome.paid, outcome.paid);
  }
  return outcome;
}

void RoundGamble::Play(RoundRecord& round, platform::Random& random) const {
  if (round.baseCoins <= 0) return;
  if (std::any_of(round.featureStarts.begin(), round.featureStarts.end(), [](int starts) { return starts > 0; })) return;
  const auto index = static_cast<size_t>(_feature);
  const GambleOutcome outcome = PlayGamble(round.baseCoins, _wins, random);
  ++round.featureStarts[index];
  round.featureLength[index] += outcome.deals;
  // The base win stays in baseCoins, so only the change is added: 50 gambled through two won deals
  // pays 200 and adds 150, a lost deal adds -50.
  KoAddCoins(round.featureCoins[index], outcome.paid - round.baseCoins);
}

}  // namespace reelhall
