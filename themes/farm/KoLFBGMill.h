#pragma once

#include <vector>

#include "maths/bonus/KoMillRules.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

class KoLFBGReward;

// The mill wheel: one press turns it for 3 s and every active arrow collects the prize slot it
// stops on. Arrows stand still around the wheel, each three slots further along than the one
// before; the prize slots are children of the wheel and turn with it.
class KoLFBGMill : public platform::Component {
 public:
  static constexpr float kTurnSeconds = 3.0f;
  static constexpr float kFullTurns = 5;
  static constexpr int kArrowSpacing = KoMillRules::kArrowSpacing;

  // The prizes one turn collected, in arrow order.
  platform::Event<const std::vector<KoLFBGReward*>&> RotatetionEnded;

  // In order; arrow 0 is always active.
  std::vector<platform::Node*> arrows;
  // In order around the wheel (clockwise), each with a KoLFBGReward.
  std::vector<platform::Node*> rewards;
  platform::Node* temp = nullptr;

  // Index of the last active arrow; shows the arrows up to it.
  int millCount() const { return _millCount; }
  void setMillCount(int value);

  void Roate();
  // Chooses the slot the next turn stops on and returns the wheel rotation that brings it
  // under the first arrow after five full turns.
  float RandomAngle();
  // The wheel rotation that brings slot `idx` under the first arrow after five full turns.
  float AngleFor(int idx) const;
  // Ends a turn at once on slot `idx` (the turn a kill cut short): the wheel stands there and
  // the arrows collect, as when a turn stops.
  void StopAt(int idx);
  // Direction from `f` to `t` in degrees, turned half round, in [0, 360).
  static float Angle(platform::Vec2 f, platform::Vec2 t);
  void DefineWinners(int idx);
  KoLFBGReward* GetNextRewardForArrowIndex(int idx, int i) const;
  void RotateCompleted();
  void AnimateArrows(bool) {}

  int stopIdx() const { return _stopIdx; }
  bool turning() const { return static_cast<bool>(_turn); }
  const std::vector<KoLFBGReward*>& winned() const { return _winned; }

 protected:
  void OnDestroy() override;

 private:
  // The arrows collect the slots at `_stopIdx` and the prizes are told.
  void CollectPrizes();

  std::vector<KoLFBGReward*> _winned;
  int _millCount = 0;
  int _stopIdx = 0;
  platform::TweenId _turn;
};

}  // namespace reelhall
