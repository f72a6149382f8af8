#include "themes/moon/KoSBWMBSWinAlert.h"

#include "machine/KoReels.h"

namespace reelhall {

void KoSBWMBSWinAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first one starts.
  if (!_active || _closing) return;
  // The reward stays 0 unless a layout sets one; the base panel's win is not added again.
  if (reels)
    reels->PayFeature([this] { AddCoins(); });
  else
    AddCoins();
  if (reels) reels->setFreeGame(true);
  Disappear(nullptr);
}

}  // namespace reelhall
