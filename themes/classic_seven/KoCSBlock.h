#pragma once

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// A block of the machine's frame with a shine sweeping down it and back, endlessly, from the
// moment it is first shown.
class KoCSBlock : public platform::Component {
 public:
  static constexpr float kSweepSeconds = 4.0f;
  static constexpr float kOvershoot = 100;  // beyond the block's edge, so the shine leaves it whole

  platform::Node* blick = nullptr;

  bool animate() const { return _animate; }
  void setAnimate(bool value);

 protected:
  // The block's size and the shine's place are taken when it is first shown.
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Vec2 _rectTransform;  // the block's size
  platform::Vec2 _blickHome;
  platform::TweenId _sweep;
  bool _animate = false;
};

}  // namespace reelhall
