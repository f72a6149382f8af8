/*
 * Scales each win by the multiplier before the base panel counts it: after ShowMultiplier(3),
 * which shows X3, AddWin(50) passes on 150. setMultiplier alone changes the factor but not whether
 * the node shows.
 */
#include "themes/farm/KoZLFreeGamePanel.h"

#include <string>

namespace reelhall {

void KoZLFreeGamePanel::setMuliplierEnable(bool value) {
  _muliplierEnable = value;
  if (multiplierNode) multiplierNode->SetActive(value);
}

void KoZLFreeGamePanel::setMultiplier(int value) {
  _multiplier = value;
  if (multiplierLabel) multiplierLabel->setText("X" + std::to_string(value));
}

void KoZLFreeGamePanel::ShowMultiplier(int value) {
  setMultiplier(value);
  setMuliplierEnable(value >= 2);
}

void KoZLFreeGamePanel::AddWin(int64_t value) {
  KoFreeGamePanel::AddWin(_multiplier < 2 ? value : value * _multiplier);
}

}  // namespace reelhall
