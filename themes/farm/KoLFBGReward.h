#pragma once

#include "platform/Component.h"
#include "maths/bonus/KoLFBGRewardTypes.h"

namespace reelhall {

// One prize slot of the mill; its type is laid out with the wheel.
class KoLFBGReward : public platform::Component {
 public:
  explicit KoLFBGReward(KoLFBGRewardTypes type = KoLFBGRewardTypes::Coins_500) : type(type) {}

  KoLFBGRewardTypes type;
};

}  // namespace reelhall
