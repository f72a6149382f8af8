#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// The gift box on the present button: it hops in from the left, then breathes until tapped.
// A tap starts the 30-minute "present" timer; the button pays once the timer is registered.
class KoLobbyPresentBox : public platform::Component {
 public:
  using Action = std::function<void()>;
  // The jump's lengths are in world units of this many design units.
  static constexpr float kUnit = 100;
  static constexpr float kArriveSeconds = 1.0f;
  static constexpr float kPulseScale = 0.8f;
  static constexpr float kPulseSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr double kWaitMinutes = 30;

  void Appear();
  void Disappear(Action callback);
  void RepeatAction();
  void OnPresent();
  // Moves `obj` in a straight line to the world point `to` in `duration`, hopping `jumps` times
  // with apex `height` above the line (eased out, like its arrival).
  platform::TweenId JumpTo(platform::Node& obj, platform::Vec2 to, float height, float jumps, float duration);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetTappable(bool value);
};

}  // namespace reelhall
