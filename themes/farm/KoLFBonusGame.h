#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "state/KoFeatureRecord.h"
#include "maths/bonus/KoLFBGRewardTypes.h"
#include "maths/bonus/KoLFBonusGameSettings.h"
#include "maths/bonus/KoMillRules.h"

namespace reelhall {

class KoLFBGMill;
class KoLFBGReward;
class KoLFBSWinAlert;
class KoReels;
class KoLFRowStack;

// The mill bonus layer and its tallies: each press turns the mill, every prize the arrows
// collect adds to the coins, free spins, free-game multiplier, mill spins or arrows, or turns on
// expanding wilds for the free games. When the mill spins are used up the win pop-up shows what
// was won. Every change of the tallies goes to the machine's feature file, and a bonus left by
// a kill opens again with its tallies. While it is up it stands in front of the machine: the keys
// turn the mill, not the reels behind it.
class KoLFBonusGame : public platform::Component, public KoFrontLayer {
 public:
  using Action = std::function<void()>;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kAlertDelaySeconds = 1.0f;
  static constexpr int kMaxMillArrows = KoMillRules::kMaxMillArrows;
  static constexpr int kStartMultiplier = KoMillRules::kStartMultiplier;

  // The machine: its feature file hears every change of the tallies; the expanding-wild prize
  // switches its wilds.
  KoReels* reels = nullptr;
  KoLFBGMill* mill = nullptr;
  platform::Button* spinButton = nullptr;  // turns the mill
  platform::Node* tutorial = nullptr;
  platform::Text* coinLabel = nullptr;
  platform::Node* coinEnable = nullptr;
  KoLFBSWinAlert* alert = nullptr;
  platform::Text* multiplierLabel = nullptr;
  platform::Node* multilierEnable = nullptr;
  platform::Text* freeSpinsLabel = nullptr;
  platform::Node* freeSpinsEnable = nullptr;
  platform::Text* millSpinLabel = nullptr;
  platform::Text* millArrowsLabel = nullptr;
  platform::Node* expandWildNode = nullptr;
  KoLFRowStack* tallyBoard = nullptr;  // the board of the tally rows above

  int64_t coins() const { return _coins; }
  void setCoins(int64_t value);
  int mulitplier() const { return _mulitplier; }
  void setMulitplier(int value);
  int freeSpins() const { return _freeSpins; }
  void setFreeSpins(int value);
  int millSpins() const { return _millSpins; }
  void setMillSpins(int value);
  int millArrows() const { return _millArrows; }
  void setMillArrows(int value);
  bool expandWild() const { return _expandWild; }
  void setExpandWild(bool value);
  bool active() const { return _active; }
  void setActive(bool value);
  bool running() const { return _running; }

  bool inFront() const override { return _active; }
  // The mill closes only by itself, once its spins are used up.
  void Dismiss() override {}
  platform::Button* mainButton() const override { return spinButton; }

  // From the start pop-up: the mill with the scatter's spins, arrows and free spins.
  void Appear(KoLFBonusGameSettings settings);
  // A free-spin scatter: the same tallies, straight to the win pop-up without the mill.
  void FreeSpinOnly(KoLFBonusGameSettings settings);
  void Disappear(Action callback);
  void RotationStart();
  void OnSpin() { RotationStart(); }
  void RotationEnded(const std::vector<KoLFBGReward*>& list);
  void RewardForType(KoLFBGRewardTypes reward);
  void IsGameOver();
  void CanvasStatus(bool value);

  // The tallies now, with the slot of a turn under way.
  KoFeatureRecord::Mill tallies() const;
  // The tallies Appear(settings) would give, for a bonus still on its start pop-up.
  KoFeatureRecord::Mill TalliesOnAppear(KoLFBonusGameSettings settings) const;
  // Opens a bonus a kill cut short: the mill with these tallies (a turn under way stops on its
  // slot at once), or only the win pop-up when that was up or no mill spins are left. False when
  // the tallies do not fit this mill.
  bool Resume(const KoFeatureRecord::Mill& saved);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Take(KoLFBonusGameSettings settings);
  // Closes the gap a tally leaves when it shows or hides.
  void ArrangeTallies();
  void Fade(float alpha, Action done);

  bool _running = false;
  platform::CanvasGroup* _canvas = nullptr;
  int64_t _coins = 0;
  int _mulitplier = 0;
  int _freeSpins = 0;
  int _millSpins = 0;
  int _millArrows = 0;
  bool _expandWild = false;
  bool _active = false;
  platform::EventToken _rotationToken;
  platform::TweenId _fade;
  platform::SequenceId _gameOver;
};

}  // namespace reelhall
