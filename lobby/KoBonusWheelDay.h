#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Toggle.h"

namespace reelhall {

// The row of day-multiplier marks on the wheel's board: one toggle per day of the cycle, today's
// switched on. Their number is the length of the multiplier cycle.
class KoBonusWheelDay : public platform::Component {
 public:
  std::vector<platform::Toggle*> days;

  int DayCount() const { return static_cast<int>(days.size()); }
  // Switches on the mark of `day` (clamped to the row) and off every other one.
  void SetDay(int day);
};

}  // namespace reelhall
