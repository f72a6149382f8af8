#include "themes/farm/KoLFBGStartAlert.h"

#include "themes/farm/KoLFBonusGame.h"

namespace reelhall {

void KoLFBGStartAlert::Answer() {
  // A second press while the pop-up fades out would hand out the bonus twice.
  if (!_active || _closing) return;
  Disappear(nullptr);
  if (bonusGame) bonusGame->Appear(settings);
}

void KoLFBGStartAlert::FreeSpinGame() {
  if (bonusGame) bonusGame->FreeSpinOnly(settings);
}

}  // namespace reelhall
