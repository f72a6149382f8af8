/*
 * Writes a day's coins on its label once, at Awake, so both must be set before then.
 */
#include "lobby/KoLobbyDayReward.h"

#include "panels/KoUtilities.h"

namespace reelhall {

void KoLobbyDayReward::Awake() {
  if (rewardLabel) rewardLabel->setText("<sprite=0> " + KoUtilities::FormatNumber(float(reward)));
}

}  // namespace reelhall
