#include "themes/gems/KoLLGBGStartAlert.h"

#include <string>

#include "themes/gems/KoLLGBonusGame.h"

namespace reelhall {

void KoLLGBGStartAlert::Appear(bool showBoard, Action callback) {
  if (multiplierLabel) {
    multiplierLabel->setText("PRIZES X" + std::to_string(settings.payMultiplier));
    multiplierLabel->node().SetActive(settings.payMultiplier > 1);
  }
  KoAlert::Appear(showBoard, std::move(callback));
}

void KoLLGBGStartAlert::Answer() {
  // A second press while the pop-up fades out would open the bonus twice.
  if (!_active || _closing) return;
  Disappear(nullptr);
  if (bonusGame) bonusGame->Appear(settings);
}

}  // namespace reelhall
