#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "maths/bonus/KoPickBonusRules.h"
#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Sequence.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "state/KoFeatureRecord.h"
#include "themes/gems/KoLLGBonusGameSettings.h"

namespace reelhall {

class KoLLGBGPickSymbol;
class KoLLGBSWinAlert;
class KoReels;
class KoStrikeBox;

// The pick bonus layer over the gems machine: ten levels of four face-down tiles. A prize adds
// its coins and moves on to the next level, a strike fills a box of the strike row and the
// player picks again; the game ends after the tenth level or with the row full, adds the strike
// bonus and shows the win pop-up. The rules themselves are KoPickBonusRound's; this class deals
// the tiles, times the reveals and shows the tallies. While up it stands in front of the
// machine, so the keys pick nothing behind it.
class KoLLGBonusGame : public platform::Component, public KoFrontLayer {
 public:
  using Action = std::function<void()>;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kDealDelaySeconds = 0.5f;
  static constexpr float kRevealDelaySeconds = 1.0f;
  static constexpr float kLevelEndSeconds = 3.0f;
  static constexpr float kAlarmDelaySeconds = 1.0f;
  static constexpr int maxLevels = KoPickBonusRules::kMaxLevels;
  static constexpr int maxNumOptions = KoPickBonusRules::kMaxNumOptions;

  std::vector<KoLLGBGPickSymbol*> pickSymbols;  // the first maxNumOptions are in use
  KoStrikeBox* StrikeBox = nullptr;
  platform::Text* payoutText = nullptr;
  platform::Text* levelText = nullptr;  // "LEVEL n / 10"; may be absent
  KoLLGBSWinAlert* alert = nullptr;
  KoReels* reels = nullptr;  // the bet, the unit bet and the music
  platform::Text* multiplierLabel = nullptr;
  platform::Node* multilierEnable = nullptr;

  int multiplier() const { return _round.multiplier(); }
  int64_t totalRewardAmount() const { return _round.totalReward(); }
  int strikes() const { return _round.strikes(); }
  int level() const { return _round.level(); }
  bool enable() const { return _enable; }
  void setEnable(bool value);
  bool active() const { return _active; }

  bool inFront() const override { return _active; }
  // The tiles are the only way on: Esc closes nothing here.
  void Dismiss() override {}

  void Appear(KoLLGBonusGameSettings settings);
  void Disappear();
  void GameOver();
  void ShowAlarm();
  void ToggleValueChanged(int64_t rewardAmount);
  void DisablePickSymbols();
  void RevealValues();
  void RandomizeAndAppear();
  void NextLevel();

  // The game now, for the machine's feature file.
  KoFeatureRecord::Pick Snapshot() const;
  // What Appear(settings) starts, for a bonus still on its start pop-up.
  static KoFeatureRecord::Pick SnapshotOnAppear(KoLLGBonusGameSettings settings);
  // Opens a game a kill cut short where it stood: the level's tiles as dealt with the picks
  // turned over, the next level when a prize had been found, the end when the row was full, or
  // only the win pop-up. False when the record cannot be a game of this board.
  bool Resume(const KoFeatureRecord::Pick& saved);
  // The total has been collected.
  void ClearReward() { _round.ClearReward(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Tiles are heard only while the layer is up.
  void setActive(bool value);
  void UnsubscribeTiles();
  void ShowLevel();
  void Save();
  void FadeInThen(Action then);
  void ShowMultiplier();
  void ShowTotal();
  void Fade(float alpha, Action done);
  // The game's timed steps belong to its node and go with it.
  void After(float seconds, Action step);
  int64_t totalBet() const;
  int unitBet() const;

  KoPickBonusRound _round{3};
  bool _enable = false;
  bool _active = false;
  bool _dealt = false;     // this level's tiles are on the board
  bool _levelWon = false;  // a prize was found on this level
  platform::CanvasGroup* _canvas = nullptr;
  std::vector<platform::EventToken> _tileTokens;
  platform::TweenId _fade;
};

}  // namespace reelhall
