#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Text.h"

namespace reelhall {

// One day of the daily reward's cycle: its coins, written on its label when it is created.
class KoLobbyDayReward : public platform::Component {
 public:
  platform::Text* rewardLabel = nullptr;
  int64_t reward = 0;

 protected:
  void Awake() override;
};

}  // namespace reelhall
