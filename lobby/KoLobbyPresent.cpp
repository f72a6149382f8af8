/*
 * Switches the present button between a waiting box and a countdown. Start and the registry's
 * creation event both lead to Subscribe, which asks for the present timer: finding one switches
 * the box off and pays, finding none puts a box up. TimerStop ends the countdown and brings the
 * next box.
 */
#include "lobby/KoLobbyPresent.h"

#include <algorithm>

#include "lobby/KoNotifications.h"
#include "panels/KoBankCoinPanel.h"
#include "state/KoTimer.h"
#include "state/KoTimerManager.h"

namespace reelhall {

void KoLobbyPresent::OnEnable() {
  if (KoTimerManager* timers = KoTimerManager::instance()) {
    timers->TimerCreatedEvent.Subscribe(
        [this](KoTimer&, const std::string& key) {
          if (key == "present") Subscribe();
        },
        this);
  }
}

void KoLobbyPresent::Start() { Subscribe(); }

void KoLobbyPresent::OnDisable() {
  if (KoTimerManager* timers = KoTimerManager::instance()) {
    timers->UnsubsricbeFromPresentTimer(this);
    timers->TimerCreatedEvent.UnsubscribeOwner(this);
  }
}

void KoLobbyPresent::Subscribe() {
  KoTimerManager* timers = KoTimerManager::instance();
  // Without a registry there is no countdown to follow, so the box is shown.
  setActive(!(timers && timers->SubsricbeToPresentTimer(this)));
}

void KoLobbyPresent::setActive(bool value) {
  // _active starts false, so a countdown already running when the lobby opens stops here and its
  // gift is not paid again.
  if (value == _active) return;
  _active = value;
  if (value) {
    CreatePresent();
    return;
  }
  KoScheduleOnAndroid(notifications, KoLocalNotification::Present());
  if (coinPanel) coinPanel->Add(reward, node(), KoCoinReason::Present);
}

void KoLobbyPresent::CreatePresent() {
  platform::Node& box = present.Instantiate(node(), node().worldPosition());
  box.setLocalRotation(0);
}

void KoLobbyPresent::TimerTick(KoTimer& timer, double seconds) {
  if (timerLabel) timerLabel->setText(KoUtilities::TimeFormat(float(seconds), timeProperty));
  if (bar) bar->setFillAmount(std::clamp(timer.percent, 0.0f, 1.0f));
}

void KoLobbyPresent::TimerStop(KoTimer& timer, double) {
  // The finished timer leaves the registry before the new box appears, so the box's tap can
  // register a fresh one.
  if (KoTimerManager* timers = KoTimerManager::instance()) timers->DestroyTimerForKey(timer.key);
  if (bar) bar->setFillAmount(0);
  if (timerLabel) timerLabel->setText("");
  // A new box, without the pay-out of switching off.
  if (!_active) {
    _active = true;
    CreatePresent();
  }
}

}  // namespace reelhall
