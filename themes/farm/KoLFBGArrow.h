#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// A pointer of the mill with its highlight: while animated it breathes (squeezes and stretches)
// and its glow pulses.
class KoLFBGArrow : public platform::Component {
 public:
  static constexpr float kPulseSeconds = 1.0f;
  static constexpr float kGlowAlpha = 0.5f;

  platform::Node* glow = nullptr;
  // Yellow, transparent: the glow's colour at rest.
  platform::Color clean{1, 0.9504018f, 0, 0};

  bool animate() const { return _animate; }
  void setAnimate(bool value);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  platform::Image* _glow = nullptr;
  bool _animate = false;
  platform::TweenId _scaleId, _glowId;
};

}  // namespace reelhall
