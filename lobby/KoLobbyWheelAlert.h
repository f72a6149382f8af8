#pragma once

#include <cstdint>

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

class KoBonusWheel;

// The wheel's prize pop-up. Collect closes it and hands over to the wheel, which pays the prize
// once its 24-hour lock is saved, so a restart can never show an unlocked wheel after a paid
// prize.
class KoLobbyWheelAlert : public KoAlertRewardAnim {
 public:
  KoBonusWheel* mainWheel = nullptr;

  void Appear(int64_t win, Action callback);
  using KoAlertRewardAnim::Appear;
  void Answer() override;

  static KoLobbyWheelAlert& Build(platform::Node& parent, KoBankCoinPanel* coins);

 protected:
  std::string_view CoinReason() const override;
};

}  // namespace reelhall
