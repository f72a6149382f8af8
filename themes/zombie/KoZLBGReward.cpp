/*
 * Fades the prize to full or zero alpha, cancelling the node's running tweens so that opposite
 * fades don't compete.
 */
#include "themes/zombie/KoZLBGReward.h"

#include "platform/Node.h"

namespace reelhall {

void KoZLBGReward::setAnimate(bool value) {
  if (value == _animate) return;
  _animate = value;
  platform::NodeTweens tweens = platform::Tweens(node());
  tweens.CancelAll();
  _fade = tweens.Alpha(value ? 1.0f : 0.0f, kFadeSeconds).id();
}

}  // namespace reelhall
