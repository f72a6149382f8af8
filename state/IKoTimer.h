#pragma once

namespace reelhall {

class KoTimer;

// A timer subscriber: told every frame while the timer runs, and once when the time is up.
class IKoTimer {
 public:
  virtual ~IKoTimer() = default;
  virtual void TimerTick(KoTimer& timer, double seconds) = 0;  // seconds left
  virtual void TimerStop(KoTimer& timer, double seconds) = 0;  // 0
};

// Something the frame loop steps once per frame.
class IKoUpdateable {
 public:
  virtual ~IKoUpdateable() = default;
  virtual void Tick() = 0;
};

}  // namespace reelhall
