/*
 * Loops a tween that carries blick from its home position past the block's edge and back until
 * switched off or destroyed.
 */
#include "themes/classic_seven/KoCSBlock.h"

namespace reelhall {

void KoCSBlock::Start() {
  _rectTransform = node().sizeDelta();
  if (blick) _blickHome = blick->anchoredPosition();
  setAnimate(true);
}

void KoCSBlock::OnDestroy() {
  if (blick) platform::Tweens(*blick).CancelAll();
}

void KoCSBlock::setAnimate(bool value) {
  if (value == _animate || !blick) return;
  _animate = value;
  platform::NodeTweens tweens = platform::Tweens(*blick);
  tweens.Cancel(_sweep);
  if (!value) {
    blick->setAnchoredPosition(_blickHome);
    return;
  }
  // A block 400 high gives a target y of -(200 + 100) = -300, while x stays at home.
  _sweep = tweens.MoveAnchored({_blickHome.x, -(_rectTransform.y / 2 + kOvershoot)}, kSweepSeconds)
               .SetEase(platform::Ease::InOutSine)
               .SetLoops(-1)
               .SetPingPong();
}

}  // namespace reelhall
