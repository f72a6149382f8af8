#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace reelhall {

// The 20 bet steps: what a spin at each step costs, the return to player the machine aims for,
// the experience a paid spin earns, and the player level that opens the step.
struct KoBetLadder {
  static constexpr int kSteps = 20;

  static constexpr std::array<int32_t, kSteps> kEntryLevels = {
      1000,   2000,   3000,   5000,   10000,   15000,   20000,   30000,   50000,   100000,
      150000, 200000, 300000, 500000, 750000, 1000000, 1500000, 2000000, 3000000, 5000000};
  static constexpr std::array<float, kSteps> kEntryLevelsRTP = {
      0.900f, 0.915f, 0.923f, 0.930f, 0.935f, 0.940f, 0.944f, 0.947f, 0.950f, 0.952f,
      0.954f, 0.956f, 0.957f, 0.958f, 0.959f, 0.960f, 0.961f, 0.962f, 0.963f, 0.964f};
  static constexpr std::array<int32_t, kSteps> kExpPerEntryLevelSpin = {
      10, 18, 24, 35, 60, 80, 95, 125, 180, 300, 400, 480, 620, 850, 1000, 1100, 1350, 1500, 1800, 2400};
  static constexpr std::array<int32_t, kSteps> kMaxEntryLevelUnlocksAt = {
      1, 1, 5, 10, 15, 25, 35, 45, 55, 65, 80, 95, 115, 135, 160, 190, 230, 275, 320, 400};

  // The highest open step: walk the unlock levels from the first while they are within the
  // level; one less than the number passed, or 0 when none is. The walk stops at the first
  // locked step, so later entries are never looked at.
  static int32_t MaxStepForLevel(const std::array<int32_t, kSteps>& unlocksAt, int32_t level) {
    int32_t passed = 0;
    while (passed < kSteps && unlocksAt[size_t(passed)] <= level) ++passed;
    return passed == 0 ? 0 : passed - 1;
  }

  // Experience a level needs before the next: 200 x level.
  static float MaxForLevel(int32_t level) { return 200.0f * float(level); }

  // Coins the level-up pop-up pays for reaching `level`.
  static int64_t LevelUpReward(int32_t level) { return 250 * int64_t(level) + 4750; }
};

}  // namespace reelhall
