/*
 * Passes the multiplier on to the base panel and rewrites the bet's label only when the bet
 * differs from the stored one.
 */
#include "themes/farm/KoLFFreeGamePanel.h"

#include <string>

namespace reelhall {

void KoLFFreeGamePanel::setTotalBet(int64_t value) {
  if (value == _totalBet) return;
  _totalBet = value;
  if (totalBetLabel) totalBetLabel->setText(std::to_string(value));
}

void KoLFFreeGamePanel::ShowMultiplier(int multiplier) {
  setMultiplier(multiplier);
  setMuliplierEnable(multiplier >= 2);
}

}  // namespace reelhall
