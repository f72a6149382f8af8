#pragma once

#include <cstdint>

#include "platform/Text.h"
#include "themes/farm/KoZLFreeGamePanel.h"

namespace reelhall {

// The farm machines' free-game panel: the multiplied win and the bet the free spins play at.
class KoLFFreeGamePanel : public KoZLFreeGamePanel {
 public:
  platform::Text* totalBetLabel = nullptr;

  int64_t totalBet() const { return _totalBet; }
  void setTotalBet(int64_t value);
  // Sets the multiplier; its label shows from x2 on.
  void ShowMultiplier(int multiplier);

 private:
  int64_t _totalBet = 0;
};

}  // namespace reelhall
