/*
 * Runs the wheel from a weighted draw to the paid prize. OnSpin() settles the prize before
 * anything moves, Rotate() turns the picture to match, and Reward() shows the prize after a short
 * delay. Disappear() then marks a shown prize as owed and asks for the lock timer; the timer's
 * created event, or Disappear() itself when no new timer is coming, leads to PayPrize(). The two
 * prize flags carry that state between the steps.
 */
#include "lobby/KoBonusWheel.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "lobby/KoBonusWheelAnimation.h"
#include "lobby/KoBonusWheelDay.h"
#include "lobby/KoLobbyWheelAlert.h"
#include "lobby/KoNotifications.h"
#include "platform/CanvasGroup.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"
#include "state/KoTimerManager.h"

namespace reelhall {

// The order is part of the data: an entry's index is also its place on the wheel, so equal prizes
// stay separate entries. The weights add up to 322, of which the 100000 prize holds 8.
std::vector<KoBonusWheel::wheelValues> KoBonusWheel::Rewards() {
  return {{100000, 8}, {300000, 4}, {75000, 10}, {10000, 35}, {1500, 15}, {1500, 15}, {2500, 20}, {12000, 30},
          {3000, 30},  {10000, 35}, {25000, 25}, {5000, 40},  {1000, 10}, {7500, 30}, {50000, 15}};
}

// The running weights start 8, 12, 22, so a draw of 7 gives segment 0, 8 gives 1 and 12 gives 2. A
// draw at or past the total falls through to segment 0.
int KoBonusWheel::Segment(const std::vector<wheelValues>& table, int r) {
  int32_t sum = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    sum += table[i].weight;
    if (sum > r) return static_cast<int>(i);
  }
  return 0;
}

float KoBonusWheel::SpinAngle(int segment, float from) const {
  const float step = 360.0f / static_cast<float>(Rewards().size());
  // Taking off `from` makes the result independent of where the last spin stopped. For segment 2
  // from 30 degrees with 5 turns it is 48 - 30 - 1800 = -1782, which ends at -1752, the same
  // position as 48.
  return step * static_cast<float>(segment) - from - 360.0f * static_cast<float>(rotate);
}

void KoBonusWheel::Awake() { _animation = node().GetComponent<KoBonusWheelAnimation>(); }

void KoBonusWheel::OnEnable() {
  if (KoTimerManager* timers = KoTimerManager::instance()) {
    timers->TimerCreatedEvent.Subscribe([this](KoTimer&, const std::string& key) { TimerCreated(key); }, this);
  }
}

void KoBonusWheel::OnDisable() {
  if (KoTimerManager* timers = KoTimerManager::instance()) timers->TimerCreatedEvent.UnsubscribeOwner(this);
}

void KoBonusWheel::OnDestroy() {
  // Covers a wheel destroyed in mid-turn, before Reward() has stopped the sound.
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Stop("bicycle_wheel");
}

void KoBonusWheel::Appear() {
  if (_animation) _animation->Appear();
  const KoGameSettings* settings = KoGameSettings::instance();
  // Without settings, a loaded profile or the day component this is 0, which makes the multiplier
  // 1.
  const int today = settings && settings->data && day ? settings->RewardDay(day->DayCount()) : 0;
  _multiplier = today + 1;
  if (day) day->SetDay(today);
}

void KoBonusWheel::OnSpin() {
  if (_spinning || !wheel) return;
  const std::vector<wheelValues> table = Rewards();
  const int total = std::accumulate(table.begin(), table.end(), 0,
                                    [](int sum, const wheelValues& v) { return sum + v.weight; });
  const int segment = Segment(table, platform::Random::Global().Range(0, total));
  _reward = table[segment].winAmount;
  Rotate(SpinAngle(segment, wheel->localRotation()), duration);
}

void KoBonusWheel::Rotate(float angle, float dur) {
  if (!wheel) return;
  _spinning = true;
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Play("bicycle_wheel");
  if (_animation && _animation->canvas) _animation->canvas->setInteractable(false);
  platform::Node* turning = wheel;
  const float from = turning->localRotation();
  // A turn still running would write the same rotation as the new one, and would call Reward() as
  // well.
  platform::Tweens(*turning).Cancel(_turn);
  _turn = platform::Tweens(*turning)
              .Value(from, from + angle, dur, [turning](float z) { turning->setLocalRotation(z); })
              .SetEase(platform::Ease::InOutSine)
              .OnComplete([this] { Reward(); });
}

void KoBonusWheel::Reward() {
  _spinning = false;
  if (KoSoundManager* sounds = KoSoundManager::instance()) {
    sounds->Stop("bicycle_wheel");
    sounds->Play("spin_stop");
  }
  _rewardDelay = platform::Sequences(node()).DelayedCall(kRewardDelaySeconds, [this] {
    _rewardDelay = {};
    _prizeShown = true;
    if (alert) alert->Appear(_reward * _multiplier, nullptr);
  });
}

void KoBonusWheel::Disappear() {
  // Set before the timer is requested, so the created event finds the prize owed whenever it
  // fires. Closing without a shown prize leaves nothing to pay.
  _prizeUnpaid = std::exchange(_prizeShown, false);
  KoTimerManager* timers = KoTimerManager::instance();
  // No new timer while one is registered: that one already holds the lock, saved.
  const bool lockSaved = !timers || !timers->CreateWheelTimer(kLockHours);
  if (!timers) platform::Log::Error("The bonus wheel has no timer registry; its prize is paid without a lock");
  KoScheduleOnAndroid(notifications, KoLocalNotification::Wheel());
  if (_animation) _animation->Disappear();
  if (lockSaved) PayPrize();
}

void KoBonusWheel::TimerCreated(const std::string& key) {
  // The event reports other timers too; only the wheel's own key releases the prize.
  if (key == "wheel") PayPrize();
}

void KoBonusWheel::PayPrize() {
  // Clearing the flag while testing it means a prize is paid once, even if both routes lead here.
  if (!std::exchange(_prizeUnpaid, false)) return;
  if (alert) alert->AddCoins();
}

}  // namespace reelhall
