#include "themes/zombie/KoZLBGStartAlert.h"

#include <string>

#include "machine/KoReels.h"
#include "machine/KoReelsAnimation.h"
#include "platform/Text.h"
#include "themes/zombie/KoZLBonusGame.h"

namespace reelhall {

void KoZLBGStartAlert::setGraveCount(int value) {
  _graveCount = value;
  if (gravesLabel) gravesLabel->setText("OPEN " + std::to_string(value) + " GRAVES");
}

void KoZLBGStartAlert::Answer() {
  // A second press while the pop-up fades out would open the field twice.
  if (!_active || _closing) return;
  Disappear(nullptr);
  if (bonusGame) bonusGame->Appear(_graveCount);
  // The wins stop showing; in a free spin the free games then wait behind the field.
  if (reels && reels->reelAnimation()) reels->reelAnimation()->FinishAnimatePlayLines();
}

}  // namespace reelhall
