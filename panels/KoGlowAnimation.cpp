#include "panels/KoGlowAnimation.h"

#include <string>

namespace reelhall {

namespace {
constexpr float kWakeDelaySeconds = 1.0f;
}

void KoGlowAnimation::Awake() { _material = node().GetComponent<platform::Image>(); }

void KoGlowAnimation::Start() {
  if (!animateOnWake) return;
  const auto wake = [this] {
    if (!_enable) setEnable(true);
  };
  _wakeId = platform::Sequences(node()).DelayedCall(kWakeDelaySeconds, wake).SetUnscaledTime(ignoreTimeScale);
}

void KoGlowAnimation::OnDestroy() {
  platform::Tweens(node()).Cancel(_actionId);
}

void KoGlowAnimation::setEnable(bool value) {
  if (value == _enable) return;
  _enable = value;
  platform::NodeTweens tweens = platform::Tweens(node());
  if (!value) {
    SetShineLocation(0);
    tweens.Cancel(_actionId);
    _actionId = {};
    return;
  }
  // A sweep of zero length would repeat within a single frame forever. The sweeps are a loop,
  // with no pose at their end to jump to: out of the live tree the shine stays dark.
  if (!engine() || duration <= 0) return;
  _actionId = tweens
                  .Value(-duration, 1.0f, 2 * duration,
                         [this](float v) {
                           // Below 0 is the pause before each sweep.
                           if (v > 0 && v <= 1) SetShineLocation(location + v);
                         })
                  .SetLoops(repeat)
                  .SetUnscaledTime(ignoreTimeScale);
}

// Nothing else in this class calls it, so the owner does, and again after changing width.
void KoGlowAnimation::SetMaterial() {
  if (!_material) return;
  _material->setMaterial(std::string(kMaterial));
  _material->setMaterialParam(kShineWidth, width);
}

void KoGlowAnimation::SetShineLocation(float value) {
  if (_material) _material->setMaterialParam(kShineLocation, value);
}

}  // namespace reelhall
