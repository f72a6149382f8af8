#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/IKoTimer.h"

namespace reelhall {

// The lobby's wheel button: available (the "spin it" badge pulses, the button works) or locked
// by the "wheel" timer (the button is off and a countdown shows the time left). It locks the
// frame after the wheel's timer is registered and unlocks at the first tick at or after its end,
// also when that end passed while the game was closed.
class KoLobbyWheel : public platform::Component, public IKoTimer {
 public:
  static constexpr float kPulseScale = 1.25f;
  static constexpr float kPulseSeconds = 1.0f;

  platform::Node* spinIt = nullptr;       // call-to-action badge, shown while available
  platform::Image* timerBoard = nullptr;  // behind the countdown
  platform::Text* timerLabel = nullptr;

  bool enable() const { return _enable; }
  void setEnable(bool value);
  void SetEnable(bool value);
  void SetActiveSpinIt(bool value);

  void TimerTick(KoTimer& timer, double seconds) override;
  void TimerStop(KoTimer& timer, double seconds) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();

  platform::Button* _button = nullptr;
  bool _enable = true;
};

}  // namespace reelhall
