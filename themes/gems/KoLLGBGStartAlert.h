#pragma once

#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "themes/gems/KoLLGBonusGameSettings.h"

namespace reelhall {

class KoLLGBonusGame;

// The pop-up that announces the pick bonus; its button opens the bonus with the settings the
// scatter win left here.
class KoLLGBGStartAlert : public KoAlert {
 public:
  KoLLGBonusGame* bonusGame = nullptr;
  KoLLGBonusGameSettings settings;
  platform::Button* startButton = nullptr;
  platform::Text* multiplierLabel = nullptr;  // "PRIZES X2"; may be absent

  void Appear(bool showBoard, Action callback) override;
  // The start button: hide this pop-up and open the bonus.
  void Answer() override;
  platform::Button* mainButton() const override { return startButton; }
};

}  // namespace reelhall
