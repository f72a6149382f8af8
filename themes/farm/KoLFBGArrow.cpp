#include "themes/farm/KoLFBGArrow.h"

namespace reelhall {

void KoLFBGArrow::Awake() {
  _glow = glow ? glow->GetComponent<platform::Image>() : nullptr;
  if (_glow) _glow->setColor(clean);
}

void KoLFBGArrow::OnDisable() { setAnimate(false); }

void KoLFBGArrow::setAnimate(bool value) {
  if (value == _animate) return;
  _animate = value;
  platform::NodeTweens tweens = platform::Tweens(node());
  tweens.Cancel(_scaleId);
  tweens.Cancel(_glowId);
  node().setLocalScale({1, 1});
  if (_glow) _glow->setColor(clean);
  // The pulse is endless, with no end to jump to: out of the live tree the arrow rests.
  if (!value || !engine()) return;
  _scaleId = tweens.Scale({0.9f, 1.1f}, kPulseSeconds).SetLoops(-1).SetPingPong();
  if (_glow) {
    platform::Image* image = _glow;
    const platform::Color base = clean;
    _glowId = tweens
                  .Value(0.0f, kGlowAlpha, kPulseSeconds,
                         [image, base](float a) { image->setColor({base.r, base.g, base.b, a}); })
                  .SetLoops(-1)
                  .SetPingPong();
  }
}

}  // namespace reelhall
