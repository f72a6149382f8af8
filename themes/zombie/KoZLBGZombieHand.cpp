/*
 * Plays a hand's rise and its sinking together with the fade of the prize drawn for it.
 * CreateReward comes before setAppear(true), or the prize would miss the fade; setAppear(false)
 * runs the frames backwards and then destroys the node.
 */
#include "themes/zombie/KoZLBGZombieHand.h"

#include "machine/KoFrameAnimation.h"
#include "platform/Sequence.h"
#include "platform/base/Random.h"
#include "themes/zombie/KoZLBGReward.h"

namespace reelhall {

void KoZLBGZombieHand::Awake() { _image = node().GetComponent<platform::Image>(); }

void KoZLBGZombieHand::OnDestroy() { platform::Tweens(node()).Cancel(_animationId); }

KoZLBGRewardTypes KoZLBGZombieHand::reward() const {
  return _rewardText ? _rewardText->type : KoZLBGRewardTypes::Coins_500;
}

KoZLBGReward* KoZLBGZombieHand::CreateReward() {
  if (rewards.empty()) return nullptr;
  const auto pick = static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(rewards.size())));
  platform::Node& prize = rewards[pick].Instantiate(node());
  _rewardText = prize.GetComponent<KoZLBGReward>();
  return _rewardText;
}

void KoZLBGZombieHand::setAppear(bool value) {
  if (value == _appear) return;
  _appear = value;
  // A hand told to sink in mid-rise drops the rise first, so two animations never set frames on
  // the same image.
  platform::Tweens(node()).Cancel(_animationId);
  if (_rewardText) _rewardText->setAnimate(value);
  // With no image there are no frames to wait for, so a sinking hand is removed at once.
  if (!_image) {
    if (!value) node().Destroy();
    return;
  }
  _animationId = KoFrameAnimation::AnimateWithFrames(*_image, animationData, 1, !value);
  // The hand goes once it has sunk; the wait ends with the hand's node.
  if (!value) platform::Sequences(node()).DelayedCall(animationData.duration, [this] { node().Destroy(); });
}

}  // namespace reelhall
