/*
 * Adds two things to the reward pop-up: clearing the panel's win, and the gamble's own coin
 * reason.
 */
#include "panels/gamble/KoZLGambleAlert.h"

#include "panels/KoBankCoinPanel.h"
#include "panels/KoBottomPanel.h"

namespace reelhall {

void KoZLGambleAlert::Answer() {
  // An answer repeated while closing leaves the panel alone.
  if (active() && !_closing && hudPanel) hudPanel->setWin(0);
  KoAlertRewardAnim::Answer();
}

std::string_view KoZLGambleAlert::CoinReason() const { return KoCoinReason::Gamble; }

}  // namespace reelhall
