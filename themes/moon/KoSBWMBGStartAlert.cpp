/*
 * Passes the stored settings to the bonus game, if one is set.
 */
#include "themes/moon/KoSBWMBGStartAlert.h"

#include "themes/moon/KoSBWMBonusGame.h"

namespace reelhall {

void KoSBWMBGStartAlert::FreeSpinGame() {
  if (bonusGame) bonusGame->FreeSpinOnly(settings);
}

}  // namespace reelhall
