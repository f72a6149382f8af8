#pragma once

#include "panels/KoAlert.h"
#include "themes/farm/KoLFBonusGameSettings.h"

namespace reelhall {

class KoLFBonusGame;

// The pop-up that announces the mill bonus; its button opens the mill with the settings the
// scatter win left here.
class KoLFBGStartAlert : public KoAlert {
 public:
  KoLFBonusGame* bonusGame = nullptr;
  KoLFBonusGameSettings settings;

  // The start button: hide this pop-up and open the mill.
  void BonusGame();
  // Free spins without the mill.
  void FreeSpinGame();
};

}  // namespace reelhall
