#pragma once

namespace reelhall {

// Reel timings of a machine, seconds (rollTimes: full turns per second of spinning).
struct KoMachineTimings {
  float rollTimes = 10;
  float startDuration = 0.25f;
  float minSpinDuration = 1;
  float bounceDuration = 0.25f;
  float eachReelStartDelay = 0.1f;
  float eachReelStopDelay = 0.2f;
  float reelPauseDelay = 1;
};

}  // namespace reelhall
