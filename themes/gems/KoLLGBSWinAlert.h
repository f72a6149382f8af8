#pragma once

#include "panels/KoAlertRewardAnim.h"
#include "platform/Node.h"

namespace reelhall {

class KoLLGBonusGame;
class KoReels;

// The closing pop-up of the pick bonus: the coins won, with the strike bonus announced when
// the game ended with no strike or one; collect credits the coins.
class KoLLGBSWinAlert : public KoAlertRewardAnim {
 public:
  KoLLGBonusGame* bonusGame = nullptr;
  KoReels* reels = nullptr;
  platform::Node* noStrikeBonusUI = nullptr;
  platform::Node* oneStrikeBonusUI = nullptr;

  void Appear(bool showBoard, Action callback) override;
  // Collects the bonus coins.
  void Answer() override;
  void SetStrikeBonusUI(int strikes);
  // Clears the strike-bonus marks for the next bonus.
  void Reset();
};

}  // namespace reelhall
