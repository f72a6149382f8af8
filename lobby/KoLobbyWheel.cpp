/*
 * Switches the lobby wheel between available and locked by following the timer kept under the key
 * "wheel". Start and the timer-created event both try to attach this object as a listener; success
 * locks the button, and TimerTick then feeds the countdown until TimerStop destroys the timer and
 * unlocks. Every change of state goes through SetEnable, which keeps the flag, badge, button and
 * board in step.
 */
#include "lobby/KoLobbyWheel.h"

#include "panels/KoUtilities.h"
#include "platform/Engine.h"
#include "state/KoTimerManager.h"

namespace reelhall {

void KoLobbyWheel::OnEnable() {
  if (KoTimerManager* timers = KoTimerManager::instance()) {
    timers->TimerCreatedEvent.Subscribe(
        [this](KoTimer&, const std::string& key) {
          if (key == "wheel") Subscribe();
        },
        this);
  }
}

void KoLobbyWheel::Start() {
  _button = node().GetComponent<platform::Button>();
  KoTimerManager* timers = KoTimerManager::instance();
  // The unconditional setter is needed here: _enable starts out true, so setEnable(true) would
  // return early and the badge would never begin to pulse.
  SetEnable(!(timers && timers->SubsricbeToWheelTimer(this)));
}

void KoLobbyWheel::OnDisable() {
  if (_enable) SetEnable(false);
  if (KoTimerManager* timers = KoTimerManager::instance()) {
    timers->UnsubsricbeFromWheelTimer(this);
    // The handler captured this object, so it must not outlive it in the event.
    timers->TimerCreatedEvent.UnsubscribeOwner(this);
  }
}

void KoLobbyWheel::Subscribe() {
  KoTimerManager* timers = KoTimerManager::instance();
  setEnable(!(timers && timers->SubsricbeToWheelTimer(this)));
}

void KoLobbyWheel::setEnable(bool value) {
  if (value != _enable) SetEnable(value);
}

void KoLobbyWheel::SetEnable(bool value) {
  _enable = value;
  SetActiveSpinIt(value);
  if (_button) _button->setInteractable(value);
  if (timerBoard) timerBoard->node().SetActive(!value);
}

void KoLobbyWheel::SetActiveSpinIt(bool value) {
  if (!spinIt) return;
  spinIt->SetActive(value);
  platform::Engine* live = engine();
  if (!live) return;
  // Cancelling and resetting the scale first keeps repeated calls from stacking pulses or starting
  // from a half-grown badge.
  live->tweens().CancelAll(*spinIt);
  spinIt->setLocalScale({1, 1});
  // An endless pulse has no end value to jump to: only a live badge pulses.
  if (value) {
    live->tweens()
        .Scale(*spinIt, {kPulseScale, kPulseScale}, kPulseSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1)
        .SetPingPong();
  }
}

void KoLobbyWheel::TimerTick(KoTimer&, double seconds) {
  if (timerLabel) {
    timerLabel->setText(KoUtilities::TimeFormat(
        float(seconds), KoTimeProperty::Hour | KoTimeProperty::Minutes | KoTimeProperty::Seconds));
  }
}

void KoLobbyWheel::TimerStop(KoTimer& timer, double) {
  if (KoTimerManager* timers = KoTimerManager::instance()) timers->DestroyTimerForKey(timer.key);
  if (!_enable) SetEnable(true);
}

}  // namespace reelhall
