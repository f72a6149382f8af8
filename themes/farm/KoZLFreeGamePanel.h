#pragma once

#include <cstdint>

#include "panels/KoFreeGamePanel.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// A free-game panel whose wins count `multiplier` times (from 2 on; 0 and 1 leave them as
// they are).
class KoZLFreeGamePanel : public KoFreeGamePanel {
 public:
  platform::Node* multiplierNode = nullptr;
  platform::Text* multiplierLabel = nullptr;

  bool muliplierEnable() const { return _muliplierEnable; }
  void setMuliplierEnable(bool value);
  int multiplier() const { return _multiplier; }
  void setMultiplier(int value);
  // Sets the multiplier and shows its label from x2 on (x1 multiplies nothing).
  void ShowMultiplier(int value);

  void AddWin(int64_t value) override;

 private:
  bool _muliplierEnable = false;
  int _multiplier = 0;
};

}  // namespace reelhall
