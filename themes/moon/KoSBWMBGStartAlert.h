#pragma once

#include "platform/Component.h"
#include "themes/moon/KoSBWMBonusGameSettings.h"

namespace reelhall {

class KoSBWMBonusGame;

// Where a moon-machine scatter leaves its settings on the way to the bonus. The moon trigger
// goes straight to the bonus pop-up (FreeSpinGame); no scatter of this machine asks the player
// to start a bonus first, so nothing of it is drawn.
class KoSBWMBGStartAlert : public platform::Component {
 public:
  KoSBWMBonusGame* bonusGame = nullptr;
  KoSBWMBonusGameSettings settings;

  // Shows the pop-up that starts the bonus's free spins.
  void FreeSpinGame();
};

}  // namespace reelhall
