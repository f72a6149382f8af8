#pragma once

#include "panels/KoAlertRewardAnim.h"
#include "maths/bonus/KoCSBonusGameSettings.h"

namespace reelhall {

class KoLFBGAlertBoard;
class KoReels;

// The pop-up of a classic-seven scatter win: it announces the free spins and their multiplier,
// and its collect starts the free games.
class KoCSWinAlert : public KoAlertRewardAnim {
 public:
  KoLFBGAlertBoard* boardScript = nullptr;
  KoReels* reels = nullptr;

  void Appear(bool showBoard, const KoCSBonusGameSettings& settings, Action callback);
  // Starts the free games and pays the settings' coins (none on this machine). The win of the
  // spin that started them is not paid here: the bottom panel credited it when it was written.
  void Answer() override;
  // Clears the board.
  void Reset();
  const KoCSBonusGameSettings& settings() const { return _settings; }

 private:
  KoCSBonusGameSettings _settings;
};

}  // namespace reelhall
