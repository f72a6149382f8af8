/*
 * Keeps countdown timers by key and drives them once per frame. Awake fills the table from the
 * profile; later additions and removals wait in two queues that Update applies, additions first,
 * before ticking what is left. Lookups and subscriptions see the table alone, so a new timer is
 * not found by key until the next Update.
 */
#include "state/KoTimerManager.h"

#include "state/KoGameSettings.h"
#include "state/KoTime.h"

namespace reelhall {

bool KoTimerManager::Awake() {
  if (!Claim()) return false;
  Loaded();
  return true;
}

void KoTimerManager::Update() {
  AddTimers();
  DestroyTimers();
  if (_timers.empty()) return;
  // Ticks can only queue changes, so the table stays as it is during the loop.
  _timers.ForEach([](const std::string&, const TimerPtr& timer) { timer->Tick(); });
}

KoTimerManager::TimerPtr KoTimerManager::CreateTimer(TimeSpan duration, const std::string& key) {
  // A key stays taken until its queued removal is applied, so destroying a timer and creating its
  // successor within one frame yields null.
  if (_timers.Contains(key)) return nullptr;
  auto timer = std::make_shared<KoTimer>(KoTime::Now(), duration, key);
  AddTimer(timer);
  return timer;
}

KoTimerManager::TimerPtr KoTimerManager::CreateTimerHour(int hours, const std::string& key) {
  return CreateTimer(TimeSpan::FromHours(hours), key);
}

KoTimerManager::TimerPtr KoTimerManager::CreateTimerMinutes(double minutes, const std::string& key) {
  return CreateTimer(TimeSpan::FromMinutes(minutes), key);
}

void KoTimerManager::AddTimer(TimerPtr timer) {
  if (timer) _add.push_back(std::move(timer));
}

KoTimerManager::TimerPtr KoTimerManager::TimerForKey(const std::string& key) const {
  const TimerPtr* timer = _timers.Get(key);
  return timer ? *timer : nullptr;
}

void KoTimerManager::DestroyTimerForKey(const std::string& key) {
  if (const TimerPtr* timer = _timers.Get(key)) _remove.push_back(*timer);
}

void KoTimerManager::DestroyTimer(const TimerPtr& timer) {
  if (!timer) return;
  const TimerPtr* registered = _timers.Get(timer->key);
  // Compares the object as well as the key, so an old handle cannot remove a newer timer under the
  // same key.
  if (registered && *registered == timer) _remove.push_back(timer);
}

bool KoTimerManager::SubsricbeToTimer(IKoTimer* sender, const std::string& key) {
  const TimerPtr* timer = _timers.Get(key);
  if (!timer) return false;
  (*timer)->Subscribe(sender);
  return true;
}

void KoTimerManager::UnsubsricbeFromTimer(IKoTimer* sender, const std::string& key) {
  if (const TimerPtr* timer = _timers.Get(key)) (*timer)->Unsubscribe(sender);
}

ClrDictionary<KoTimerManager::TimerPtr> KoTimerManager::LoadTimers() const {
  ClrDictionary<TimerPtr> timers;
  // Without settings data the table comes out empty, so the profile must be loaded before Awake.
  if (KoGameSettings* settings = KoGameSettings::instance(); settings && settings->data) {
    settings->data->timers.ForEach([&](const std::string& key, const KoTimerData& record) {
      timers.Add(key, std::make_shared<KoTimer>(record));
    });
  }
  return timers;
}

void KoTimerManager::Loaded() {
  _timers = LoadTimers();
  _add.clear();
  _remove.clear();
}

void KoTimerManager::AddTimers() {
  // Taken out first: a created-event listener may queue the next timer for the frame after.
  std::vector<TimerPtr> added = std::move(_add);
  _add.clear();
  for (const TimerPtr& timer : added) {
    // Of two timers queued under one key the first is registered; the later one is dropped without
    // an event.
    if (_timers.Contains(timer->key)) continue;
    if (KoGameSettings* settings = KoGameSettings::instance()) settings->AddTimer(timer.get());
    _timers.Add(timer->key, timer);
    // Raised last, so a listener can already find the timer by key.
    if (!TimerCreatedEvent.empty()) TimerCreatedEvent.Invoke(*timer, timer->key);
  }
}

void KoTimerManager::DestroyTimers() {
  std::vector<TimerPtr> removed = std::move(_remove);
  _remove.clear();
  for (const TimerPtr& timer : removed) {
    // A timer queued twice is gone by its second turn, and the profile is not asked again.
    if (!_timers.Remove(timer->key)) continue;
    if (KoGameSettings* settings = KoGameSettings::instance()) settings->RemoveTimer(timer.get());
  }
}

}  // namespace reelhall
