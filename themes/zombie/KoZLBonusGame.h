#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "maths/bonus/KoZLBGRewardTypes.h"
#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "state/KoFeatureRecord.h"

namespace reelhall {

class KoReels;
class KoZLBGGrave;
class KoZLBGWinAlert;

// The grave bonus: the field slides in, the player opens as many graves as the scatter allowed,
// each hand's prize adds coins, free spins or a multiplier step, and when none is left the
// field slides away behind the win pop-up. While it is up it stands in front of the machine.
class KoZLBonusGame : public platform::Component, public KoFrontLayer {
 public:
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kAlarmDelaySeconds = 1.0f;
  static constexpr const char* kGravesLeft = "Graves left: ";

  std::vector<KoZLBGGrave*> graves;
  platform::Text* selectCount = nullptr;
  platform::Node* hud = nullptr;   // the top bar, slides down from above the screen
  platform::Node* game = nullptr;  // the grave field, slides down from above the screen
  KoZLBGWinAlert* alert = nullptr;
  KoReels* reels = nullptr;  // keeps the bonus in its feature file at every opened grave
  // Builds the hand that holds `prize` for grave `index`, for a resumed bonus.
  std::function<platform::Template(KoZLBGRewardTypes prize, int index)> handFor;

  int multiplier() const { return _tally.multiplier; }
  int freeSpins() const { return _tally.freeSpins; }
  int64_t coins() const { return _tally.coins; }
  const KoZLGraveTally& tally() const { return _tally; }
  int select() const { return _select; }
  void setSelect(int value);
  bool enable() const { return _enable; }
  void setEnable(bool value);

  // From the start pop-up's collect until the field has slid away.
  bool inFront() const override { return _shown; }
  // The bonus closes by itself once the allowed graves are open.
  void Dismiss() override {}

  // Opens the field with `count` graves to open.
  void Appear(int count);
  void ValueChanged(int grave, KoZLBGRewardTypes rewardType);

  // --- the feature file ---
  // The bonus under way (from START until its collect has started the free games) as its feature
  // file keeps it; none when none is.
  std::optional<KoFeatureRecord::Grave> Snapshot() const;
  // Opens the field again with the graves `saved` had opened (their prizes in the tally), or,
  // when all are open, the win pop-up. False, changing nothing, when `saved` cannot be a game of
  // this field (an unknown prize, a grave off the field or opened twice, more than allowed).
  bool Resume(const KoFeatureRecord::Grave& saved);
  // The win pop-up's coins are in the balance.
  void MarkCoinsPaid() { _coinsPaid = true; }
  // The collect is done: nothing of the bonus is kept any more.
  void Finish();
  void GameOver();
  void ShowAlarm();
  void Disappear();
  // Slides the field in (true) or out (false).
  platform::Tween Move(bool value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool on);

  // The tally of `opened`, or nothing when a prize or a grave is not one of this field's.
  std::optional<KoZLGraveTally> TallyOf(const KoFeatureRecord::Grave& saved) const;

  KoZLGraveTally _tally;
  int _graves = 0;  // to open in all
  std::vector<KoFeatureRecord::Grave::Opened> _opened;
  bool _underWay = false;
  bool _coinsPaid = false;
  int _select = 0;
  bool _enable = false;
  bool _shown = false;
  platform::CanvasGroup* _canvas = nullptr;
  std::vector<platform::EventToken> _tokens;
  platform::SequenceId _alarm;
};

}  // namespace reelhall
