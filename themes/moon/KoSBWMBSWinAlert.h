#pragma once

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

class KoReels;
class KoSBWMBonusGame;

// The pop-up that opens the moon bonus: its collect starts the 22 free spins. It pays nothing
// itself: the trigger's moons and the spin's win were credited when the spin's win was written.
class KoSBWMBSWinAlert : public KoAlertRewardAnim {
 public:
  KoSBWMBonusGame* bonusGame = nullptr;
  KoReels* reels = nullptr;

  // Starts the bonus's free spins (only the first press counts).
  void Answer() override;
};

}  // namespace reelhall
