#pragma once

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

class KoBottomPanel;

// The pop-up that pays a collected gamble stake.
class KoZLGambleAlert : public KoAlertRewardAnim {
 public:
  KoBottomPanel* hudPanel = nullptr;

  // Clears the panel's shown win, then pays the stake as every reward pop-up pays.
  void Answer() override;

 protected:
  std::string_view CoinReason() const override;
};

}  // namespace reelhall
