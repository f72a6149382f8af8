#pragma once

#include <vector>

#include "maths/KoSymbolData.h"
#include "maths/bonus/KoZLBGRewardTypes.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

class KoZLBGReward;

// A hand rising from an opened grave with one prize, chosen from its prize templates when the
// hand is made. Sinking plays the rise backwards and removes the hand.
class KoZLBGZombieHand : public platform::Component {
 public:
  KoAnimationData animationData;            // the rising frames
  std::vector<platform::Template> rewards;  // each builds a node with a KoZLBGReward

  bool appear() const { return _appear; }
  void setAppear(bool value);
  // The prize in the hand (the first prize when the hand holds none, which the builder never
  // makes).
  KoZLBGRewardTypes reward() const;
  // Puts a uniformly chosen prize template into the hand.
  KoZLBGReward* CreateReward();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Image* _image = nullptr;
  platform::TweenId _animationId;
  KoZLBGReward* _rewardText = nullptr;
  bool _appear = false;
};

}  // namespace reelhall
