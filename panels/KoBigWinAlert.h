#pragma once

#include <cstdint>

#include "machine/KoMachinePorts.h"
#include "machine/KoWinTier.h"
#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "platform/Sequence.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

namespace platform {
class ParticleEffect;
}

// The celebration of a big win: the tier's title on the ribbon ("BIG WIN", then "HUGE WIN" and
// "MEGA WIN" as the count passes 25 and 50 bets) and the coins counting up on the board, while
// coins fly and each tier reached plays its sound. A click or Space/Enter jumps the count to the
// full amount, the next one closes it; it closes by itself a few seconds after the count ends.
// It pays nothing: the win reached the balance when it was won.
class KoBigWinAlert : public KoAlert, public KoWinCelebration {
 public:
  // Seconds the pop-up stays once the count has ended.
  static constexpr float kShowSeconds = 3.0f;

  platform::Text* tierLabel = nullptr;
  platform::Text* amountLabel = nullptr;
  platform::Button* skipButton = nullptr;  // covers the whole pop-up
  // Space and Enter press it, as a click on the pop-up does.
  platform::Button* mainButton() const override { return skipButton; }
  platform::ParticleEffect* coins = nullptr;

  void Celebrate(int64_t win, int64_t totalBet, Action closed) override;
  // The first call jumps the count to the full amount, the next one closes the pop-up.
  void Skip();
  void ScaleActionCompleted(bool showBoard) override;
  // However it closes, the celebration's `closed` runs once, when the fade has ended.
  void Disappear(Action callback) override;

  int64_t win() const { return _win; }
  int64_t shownAmount() const { return _shown; }
  KoWinTier shownTier() const { return _tier; }
  bool counted() const { return _counted; }

  // Seconds the count takes to reach a win of the tier.
  static float CountSeconds(KoWinTier tier);

  // The pop-up under `parent`: ribbon title with the tier's caption, the amount on the board,
  // the coin fountain and the button over all of it.
  static KoBigWinAlert& Build(platform::Node& parent);

 private:
  void StartCount();
  void EndCount();
  void ShowAmount(int64_t amount);
  void ShowTier(KoWinTier tier);
  // Stops the count, the closing timer and the fountain where they are.
  void StopCount();

  int64_t _win = 0;
  int64_t _totalBet = 0;
  int64_t _shown = 0;
  KoWinTier _tier = KoWinTier::None;
  bool _counted = false;  // the label shows the full amount
  Action _closed;
  platform::TweenId _countId;
  platform::SequenceId _autoClose;
};

}  // namespace reelhall
