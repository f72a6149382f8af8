#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace reelhall {

class IKoNotificationService;
class KoBonusWheelAnimation;
class KoBonusWheelDay;
class KoLobbyWheelAlert;
class KoTimer;

// The wheel pop-up: draws one of 15 weighted prizes, turns the wheel onto it, shows the prize
// times today's day multiplier and, once collected, locks itself for 24 hours.
//
// The prize is paid when the registry has saved the "wheel" timer (the frame after the pop-up
// closed), not at the collect press: the profile then never holds a paid prize without its lock.
// A restart before that point finds the wheel unlocked and the prize unpaid, so the player
// spins again; one after it finds both.
class KoBonusWheel : public platform::Component {
 public:
  struct wheelValues {
    int32_t winAmount = 0;
    int32_t weight = 0;
  };
  static constexpr int kLockHours = 24;
  static constexpr float kRewardDelaySeconds = 0.5f;

  int32_t rotate = 5;    // whole turns before it settles
  float duration = 5;    // seconds of the turn
  platform::Node* wheel = nullptr;  // the picture that turns; segment i is up at 24 x i degrees
  KoBonusWheelDay* day = nullptr;
  KoLobbyWheelAlert* alert = nullptr;
  IKoNotificationService* notifications = nullptr;

  // The prize table in segment order.
  static std::vector<wheelValues> Rewards();
  // The segment a draw 0 <= r < total weight lands on: the first whose running weight exceeds r.
  static int Segment(const std::vector<wheelValues>& table, int r);
  // The turn from `from` degrees that settles on `segment` after `rotate` whole turns, clockwise.
  float SpinAngle(int segment, float from) const;

  void Appear();
  void Disappear();
  void OnSpin();
  void Rotate(float angle, float dur);
  void Reward();

  int64_t reward() const { return _reward; }
  int32_t multiplier() const { return _multiplier; }
  bool prizeUnpaid() const { return _prizeUnpaid; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TimerCreated(const std::string& key);
  void PayPrize();

  int64_t _reward = 0;
  int32_t _multiplier = 1;
  KoBonusWheelAnimation* _animation = nullptr;
  bool _spinning = false;
  bool _prizeShown = false;   // the prize pop-up shows the last draw
  bool _prizeUnpaid = false;  // collected, waiting for its lock to be saved
  platform::TweenId _turn;
  platform::SequenceId _rewardDelay;
};

}  // namespace reelhall
