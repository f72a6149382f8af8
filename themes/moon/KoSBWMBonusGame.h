#pragma once

#include "platform/Component.h"
#include "themes/moon/KoSBWMBonusGameSettings.h"

namespace reelhall {

class KoSBWMBSWinAlert;

// The moon bonus as the pop-ups see it: the bonus plays on the reels themselves, so all it does
// is bring up the pop-up whose collect starts the free spins.
class KoSBWMBonusGame : public platform::Component {
 public:
  KoSBWMBSWinAlert* alert = nullptr;

  // Shows the bonus pop-up with its board; the settings carry nothing the pop-up shows.
  void FreeSpinOnly(KoSBWMBonusGameSettings settings);
};

}  // namespace reelhall
