/*
 * Runs a repeating tween that moves the shine's location parameter across the node's image. Awake
 * finds the image, Start may switch the effect on after a delay, and setEnable starts or cancels
 * the tween. Without an image the material calls do nothing.
 */
#include "panels/KoGlowAnimation.h"

#include <string>

#include "platform/Engine.h"

namespace reelhall {

namespace {
constexpr float kWakeDelaySeconds = 1.0f;
}

void KoGlowAnimation::Awake() { _material = node().GetComponent<platform::Image>(); }

void KoGlowAnimation::Start() {
  if (!animateOnWake || !engine()) return;
  _wakeId = engine()->sequences().DelayedCall(&node(), kWakeDelaySeconds, [this] {
    if (!_enable) setEnable(true);
  });
  if (ignoreTimeScale) platform::Sequence(engine()->sequences(), _wakeId).SetUnscaledTime();
}

void KoGlowAnimation::OnDestroy() {
  if (engine()) engine()->tweens().Cancel(_actionId);
}

// Duration, repeat and ignoreTimeScale are read when the effect is switched on, so later changes
// wait for the next off and on; location is read at every step.
void KoGlowAnimation::setEnable(bool value) {
  if (value == _enable) return;
  _enable = value;
  platform::Engine* live = engine();
  if (!value) {
    SetShineLocation(0);
    if (live) live->tweens().Cancel(_actionId);
    _actionId = {};
    return;
  }
  // A sweep of zero length would repeat within a single frame forever.
  if (!live || duration <= 0) return;
  // With duration 1 the value runs from -1 to 1 in 2 seconds: the half up to 0 moves nothing, the
  // other half is the sweep.
  _actionId = live->tweens()
                  .Value(&node(), -duration, 1.0f, 2 * duration,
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
