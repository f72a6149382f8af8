#include "maths/bonus/KoMoonBonusRules.h"

#include <limits>

namespace reelhall {

KoMoonFinish KoMoonBonusRules::FinishFor(int moons) {
  switch (moons) {
    case 17: return {"17 Moons Bonus!", 20};
    case 18: return {"18 Moons Bonus!", 40};
    case 19: return {"19 Moons Bonus!", 80};
    default: break;
  }
  // More moons than cells cannot stick; a full screen is what counts.
  if (moons >= kFullScreen) return {"All Moons Bonus!", 200};
  return {"Congratulations!", 0};
}

int64_t KoMoonBonusRules::FinishBonus(int moons, int64_t totalBet) {
  const int64_t multiple = FinishFor(moons).totalBetMultiple;
  if (multiple == 0 || totalBet <= 0) return 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  return totalBet > kMax / multiple ? kMax : totalBet * multiple;
}

void KoMoonBonusRules::Start(int moonCount) {
  _bonusStrikesLeft = kMaxStrikes;
  _prevMoonCount = moonCount;
  _ended = false;
}

KoMoonBonusRules::SpinOutcome KoMoonBonusRules::AfterSpin(int moonCount) {
  SpinOutcome outcome;
  if (_ended) return outcome;
  if (moonCount == _prevMoonCount) {
    outcome.struck = true;
    --_bonusStrikesLeft;
  }
  // Both ends may come in one spin (a full screen at the trigger, then a spin that adds
  // nothing): the bonus still ends, and pays its finish, once.
  outcome.ends = _bonusStrikesLeft <= 0 || moonCount >= kFullScreen;
  _ended = outcome.ends;
  _prevMoonCount = moonCount;
  return outcome;
}

}  // namespace reelhall
