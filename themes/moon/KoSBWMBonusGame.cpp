/*
 * Brings up the bonus pop-up, if one is set, ignoring the settings.
 */
#include "themes/moon/KoSBWMBonusGame.h"

#include "themes/moon/KoSBWMBSWinAlert.h"

namespace reelhall {

void KoSBWMBonusGame::FreeSpinOnly(KoSBWMBonusGameSettings) {
  if (alert) alert->Appear(true, nullptr);
}

}  // namespace reelhall
