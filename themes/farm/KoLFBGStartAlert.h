#pragma once

#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "maths/bonus/KoLFBonusGameSettings.h"

namespace reelhall {

class KoLFBonusGame;

// The pop-up that announces the mill bonus; its button opens the mill with the settings the
// scatter win left here.
class KoLFBGStartAlert : public KoAlert {
 public:
  KoLFBonusGame* bonusGame = nullptr;
  KoLFBonusGameSettings settings;
  platform::Button* startButton = nullptr;

  // The start button: hide this pop-up and open the mill.
  void Answer() override;
  // Space starts the bonus here, as it turns the mill once the mill is up.
  platform::Button* mainButton() const override { return startButton; }
  // Free spins without the mill.
  void FreeSpinGame();
};

}  // namespace reelhall
