#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maths/KoCell.h"
#include "machine/KoFindMatchManager.h"
#include "machine/KoMachinePorts.h"
#include "maths/KoLine.h"
#include "machine/KoSimulationSwitch.h"
#include "maths/KoMachineTimings.h"
#include "maths/KoSymbolType.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/PageView.h"
#include "platform/Sequence.h"
#include "platform/base/CurrentInstance.h"

namespace reelhall {

class KoExpandWild;
class KoReel;
class KoReelAutoSpin;
class KoReelsAnimation;
class KoSymbol;


// The controller of one machine screen: builds the reels, takes the bet, chooses where every
// reel stops, steers the long-run return by re-drawing some losing outcomes, moves the reels,
// has the stopped grid evaluated, credits the win and starts the presentation. It also runs
// auto-spin in the base game and the free-spin sequence of a free game.
//
// Theme machines derive from it and override the virtual slots. It reaches the panels and the
// pop-up only through the ports of machine/KoMachinePorts.h, which the screen builder wires.
//
// `instance()` is the active machine's controller: the newest live one, set when its screen is
// created.
class KoReels : public platform::Component, public platform::CurrentInstance<KoReels> {
 public:
  using Action = std::function<void()>;

  KoReels();
  ~KoReels() override;

  // Told true when a free game starts and false when it ends.
  platform::Event<bool> FreeGameValueChangedEvent;

  // --- per-machine settings, authored with the machine screen ---
  platform::Template reel;  // each KoReel is made from it
  int unitBet = 0;          // 0 at activation: the number of pay lines
  double lineBet = 0;       // total bet / unitBet in whole coins, set by each spin
  std::vector<KoLine> lines;
  KoBetSource* basePanel = nullptr;
  KoFreeGameCounter* freeGamePanel = nullptr;  // may be absent
  platform::PageView* scrollView = nullptr;    // page 0 base game, page 1 free game; may be absent
  KoStoreEntrance* topPanel = nullptr;         // may be absent
  KoRewardNotice* rewardAlert = nullptr;       // may be absent
  KoWinCelebration* winCelebration = nullptr;  // may be absent: no win is celebrated
  KoPopUpWatch* popUps = nullptr;              // may be absent: nothing holds the spin cycle
  // The app-wide expanding-wild switch; without one (the simulation tool, tests) the machine
  // keeps its own.
  KoExpandWildSetting* expandWildSetting = nullptr;
  // Keeps the running feature across a kill or a closed window; without one (the simulation
  // tool, tests) it is not kept.
  std::unique_ptr<KoFeatureStore> featureStore;
  int rows = 3;
  int columns = 5;
  std::vector<KoReel*> reels;  // one slot per column, filled at activation
  std::vector<std::string> reelStrips;
  std::vector<std::string> reelStripsFS;
  // Sticky overlays of the running free game by (column, row).
  std::map<std::pair<int, int>, KoSymbol*> stickingSymbols;
  KoMachineTimings timings;
  bool wayPay = false;
  bool alwaysExpandingWild = false;
  float stripsHitFreq = 0.3f;
  float baseRTP = 0.9f;
  float entryRTP = 0;  // written by the bet panel when the bet step changes
  // Seconds of idle after which the reel music fades out.
  static constexpr float kSoundFadeOutSeconds = 5.0f;
  // Seconds between the start of a free game and its first spin.
  static constexpr float kFreeGameStartDelay = 1.0f;

  // --- properties ---
  float targetRTP() const { return _targetRTP; }
  // Also recomputes the probability of predicting and re-drawing a losing spin.
  void setTargetRTP(float value);
  float probRejectZero() const { return _probRejectZero; }
  bool autoSpin() const { return _autoSpin; }
  bool enable() const { return _enable; }
  void setEnable(bool value);
  bool freeGame() const { return _freeGame; }
  void setFreeGame(bool value);
  void setEntryRTP(float value) { entryRTP = value; }
  platform::Vec2 tileSize() const { return _tileSize; }
  KoExpandWild* expandWild() const { return _expandWild; }
  KoReelsAnimation* reelAnimation() const { return _reelAnimation; }
  KoReelAutoSpin* stateAutoSpin() const { return _stateAutoSpin; }
  // The expanding-wild switch: the app-wide one when wired, else the machine's own.
  bool expandWildSwitch() const;
  void setExpandWildSwitch(bool value);
  // The bet a running free game plays at, fixed when it starts; none outside free games (and in
  // simulated ones, which play at the panel's bet).
  std::optional<int64_t> freeGameBet() const { return _freeGameBet; }

  // --- the spin cycle ---
  // The spin button; also called by auto-spin and the free-spin sequence.
  void Spin();
  // Predicts the outcome of the current start positions: true when it wins anything.
  bool CheckIfWillWin();
  void RandomeReels();
  // A development aid: the next draw of start positions takes these (one per reel, in strip
  // positions) instead of random ones, once. A losing outcome may still be re-drawn.
  void ForceNextStartPositions(std::vector<int> positions) { _forcedStartPositions = std::move(positions); }
  // Starts every reel's motion; `c` runs once the last reel has stopped.
  void Animate(Action c);
  void SetAutoSpin(bool value);
  // The next auto-spin, once nothing waits for the player in front of the reels.
  void AutoSpin();
  KoSymbol* CellToSymbol(KoCell cell) const;
  // Shows a reward the player collects into the balance (the free-game total).
  void ShowAlert(int64_t reward);
  platform::Vec2 GetTileSize() const;
  void CreateReels();
  KoReel* CreateReel(int idx);
  platform::Vec2 PositionForColumn(int column) const;
  // Hands the spin to the simulation run (the reels do not move).
  void Simulation();
  // (Re)starts the 5 s wait after which the reel music fades out.
  void StartSoundFadeOutTimer();
  void StopSoundFadeOutTimer();

  // --- the free game ---
  void StartFreeGame();
  // The next free spin (or the free game's end), once nothing waits for the player.
  void FreeGameAutoSpin();
  bool SetPage(int page);

  // --- the feature file ---
  // Writes the running feature to the store, or removes its file when none runs.
  void SaveFeature();
  // Pays a win of the running feature: `credit` puts it in the balance and takes it out of the
  // feature. The file first records the balance before the payment, so a machine reopened after
  // a kill at any point pays the win once (docs/save-file.md, "Feature file").
  void PayFeature(const std::function<void()>& credit);
  // The other way: `take` moves a stake the feature now holds out of the balance. The file first
  // records the stake with the balance before the take, so after a kill at any point the stake
  // is either still in the balance or owed by the record, never both nor neither.
  void StakeFeature(const std::function<void()>& take);

  // --- overridable slots, in slot order ---
  virtual void OnActivate();
  virtual void StickSymbols(bool checkFreeGame);
  virtual void FindPayLines();
  virtual int64_t CalculateResult(const KoPaylineList& paylines);
  // What a spin with these wins pays: the records' wins at the line bet. A machine whose
  // symbols carry values of their own adds them here, so the spin's win is written, credited and
  // celebrated once.
  virtual int64_t WinAmount(const KoPaylineList& paylines);
  virtual void ScatterEvent(int scatterCount, KoSymbolType symbolType);
  virtual void BonusGameEnd();
  virtual void EndFreeGame();
  virtual void UpdateFreeGamePanel(bool value);
  // The running feature as plain data; none outside a feature.
  virtual std::optional<KoFeatureRecord> FeatureRecord() const;
  // Opens a feature an earlier run left; false when the record does not fit this machine.
  virtual bool ResumeFeature(const KoFeatureRecord& record);
  // Puts a resumed free game's spins, win, bet, sticky symbols and the spin under way back.
  virtual void RestoreFreeGame(const KoFeatureRecord& record);

  // The wins of the last evaluated spin (the presentation points into them).
  const KoPaylineList& paylines() const { return _paylines; }
  // The evaluator of this machine's spins; the simulation statistics record through it.
  KoFindMatchManager& evaluator() { return _evaluator; }
  // Where the simulation switch and counters live; none outside a simulation.
  KoSimulationSwitch* simulation() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Saves the record with the balance before `move` in `balanceBefore`, moves the coins, saves again.
  void MoveCoinsRecorded(std::optional<int64_t> KoFeatureRecord::*balanceBefore, const std::function<void()>& move);
  bool simulating() const;
  // The free game's switch and its screen, without the feature file.
  void SwitchFreeGame(bool value);
  void ResumeSavedFeature();
  bool FitsFreeGame(const KoFeatureRecord& record) const;
  // A copy of `under` showing `type`, drawn above the reels for the rest of the free game.
  void AddStickyOverlay(KoReel& reel, const KoSymbol& under, std::pair<int, int> cell, KoSymbolType type);
  void AfterReelsStopped();
  // Runs `then` once the celebration of `win` has closed, at once when the win is too small
  // for one. The machine takes no spin while it shows.
  void CelebrateThen(int64_t win, Action then);
  // Runs the cycle's next automatic step now, or holds it while a pop-up waits for the player.
  void WhenNoPopUpWaits(Action step);
  // The wins of the symbols standing in the grid now.
  KoPaylineList EvaluateGrid();

  platform::Vec2 _tileSize;
  bool _autoSpin = false;
  KoReelAutoSpin* _stateAutoSpin = nullptr;
  float _targetRTP = 0.9f;
  float _probRejectZero = 0;
  bool _enable = false;
  KoReelsAnimation* _reelAnimation = nullptr;
  bool _freeGame = false;
  KoExpandWild* _expandWild = nullptr;
  bool _localExpandWild = false;
  KoFindMatchManager _evaluator;
  // The wins of the last evaluation; the presentation points into them until the next spin.
  KoPaylineList _paylines;
  platform::SequenceId _pauseDelay;
  platform::SequenceId _heldStep;
  std::vector<int> _forcedStartPositions;
  std::optional<int64_t> _freeGameBet;
  // The start positions of the free spin under way; empty between spins.
  std::vector<int> _spinStops;
  // The free-game total the reward pop-up shows until it is collected.
  int64_t _rewardToCollect = 0;
};

}  // namespace reelhall
