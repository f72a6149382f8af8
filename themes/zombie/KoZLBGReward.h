#pragma once

#include "maths/bonus/KoZLBGRewardTypes.h"
#include "platform/Component.h"
#include "platform/Tween.h"

namespace reelhall {

// The prize a zombie hand holds up; it fades in as the hand rises and out as it sinks. Its node
// carries a canvas group for the fade.
class KoZLBGReward : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  explicit KoZLBGReward(KoZLBGRewardTypes type = KoZLBGRewardTypes::Coins_500) : type(type) {}

  KoZLBGRewardTypes type;

  bool animate() const { return _animate; }
  void setAnimate(bool value);

 private:
  bool _animate = false;
  platform::TweenId _fade;
};

}  // namespace reelhall
