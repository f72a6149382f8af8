/*
 * Copies each won value to its label and shows its node only for a positive count or a true flag;
 * unset nodes and labels are skipped.
 */
#include "themes/farm/KoLFBGAlertBoard.h"

#include <string>

namespace reelhall {

// Reset passes 0, which hides the mark.
void KoLFBGAlertBoard::setMultiplier(int value) {
  _multiplier = value;
  if (multiplierNode) multiplierNode->SetActive(value > 0);
  if (multiplierLabel) multiplierLabel->setText("X" + std::to_string(value));
}

void KoLFBGAlertBoard::setFreeSpins(int value) {
  _freeSpins = value;
  if (freeSpinsNode) freeSpinsNode->SetActive(value > 0);
  if (freeSpinsLabel) freeSpinsLabel->setText(std::to_string(value));
}

void KoLFBGAlertBoard::setExpandWild(bool value) {
  _expandWild = value;
  if (expandWildNode) expandWildNode->SetActive(value);
}

}  // namespace reelhall
