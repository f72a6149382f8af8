/*
 * Lights one mark in the row: day 9 of seven lights index 6, the last.
 */
#include "lobby/KoBonusWheelDay.h"

#include <algorithm>

namespace reelhall {

void KoBonusWheelDay::SetDay(int day) {
  if (days.empty()) return;
  const int today = std::clamp(day, 0, DayCount() - 1);
  for (int i = 0; i < DayCount(); ++i) days[i]->setIsOn(i == today);
}

}  // namespace reelhall
