#pragma once

#include <cstdint>

#include "panels/KoAlertRewardAnim.h"

namespace reelhall {

// The reward of a video watched to the end: a reward pop-up whose collect credits the coins with
// the balance's count-up and closes it.
class KoLobbyAdRewardAlert : public KoAlertRewardAnim {
 public:
  void Appear(int64_t win, Action callback) { AppearWithReward(win, std::move(callback)); }
  using KoAlertRewardAnim::Appear;
  void OnCollect() { Answer(); }

  static KoLobbyAdRewardAlert& Build(platform::Node& parent, KoBankCoinPanel* coins);

 protected:
  std::string_view CoinReason() const override;
};

}  // namespace reelhall
