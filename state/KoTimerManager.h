#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/base/FirstInstance.h"
#include "state/ClrDictionary.h"
#include "state/IKoTimer.h"
#include "state/KoTimer.h"

namespace reelhall {

// The registry of persisted countdown timers. New and removed timers are queued and applied at
// the start of the next frame, so a subscriber may create or destroy timers from inside a tick
// or stop callback. One per process: the first to wake is `instance()` until it goes. The frame
// loop calls `Update` every frame.
class KoTimerManager : public platform::FirstInstance<KoTimerManager> {
 public:
  using TimerPtr = std::shared_ptr<KoTimer>;

  KoTimerManager() = default;
  KoTimerManager(const KoTimerManager&) = delete;
  KoTimerManager& operator=(const KoTimerManager&) = delete;

  // The "created" step: becomes the instance and rebuilds the timers from the profile. False
  // when another registry already is the instance: the caller destroys this one.
  bool Awake();
  // The per-frame step: register the new timers, drop the removed ones, tick the rest.
  void Update();

  // Raised when a new timer has been registered (at the start of the frame after its creation).
  platform::Event<KoTimer&, const std::string&> TimerCreatedEvent;

  TimerPtr CreateTimerHour(int hours, const std::string& key);
  TimerPtr CreateTimerMinutes(double minutes, const std::string& key);
  void AddTimer(TimerPtr timer);
  TimerPtr TimerForKey(const std::string& key) const;
  void DestroyTimerForKey(const std::string& key);
  void DestroyTimer(const TimerPtr& timer);
  bool SubsricbeToTimer(IKoTimer* sender, const std::string& key);
  void UnsubsricbeFromTimer(IKoTimer* sender, const std::string& key);

  TimerPtr CreateWheelTimer(int hours) { return CreateTimerHour(hours, "wheel"); }
  TimerPtr CreatePresentTimer(double minutes) { return CreateTimerMinutes(minutes, "present"); }
  void DestroyWheelTimer() { DestroyTimerForKey("wheel"); }
  void DestroyPresentTimer() { DestroyTimerForKey("present"); }
  TimerPtr GetWheelTimer() const { return TimerForKey("wheel"); }
  TimerPtr GetPresentTimer() const { return TimerForKey("present"); }
  bool SubsricbeToWheelTimer(IKoTimer* sender) { return SubsricbeToTimer(sender, "wheel"); }
  bool SubsricbeToPresentTimer(IKoTimer* sender) { return SubsricbeToTimer(sender, "present"); }
  void UnsubsricbeFromWheelTimer(IKoTimer* sender) { UnsubsricbeFromTimer(sender, "wheel"); }
  void UnsubsricbeFromPresentTimer(IKoTimer* sender) { UnsubsricbeFromTimer(sender, "present"); }

  ClrDictionary<TimerPtr> LoadTimers() const;
  void Loaded();
  void AddTimers();
  void DestroyTimers();

 private:
  TimerPtr CreateTimer(TimeSpan duration, const std::string& key);

  ClrDictionary<TimerPtr> _timers;
  std::vector<TimerPtr> _add;
  std::vector<TimerPtr> _remove;
};

}  // namespace reelhall
