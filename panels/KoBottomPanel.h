#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "machine/KoMachinePorts.h"
#include "panels/KoGambleOpener.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

class KoBankCoinPanel;
class KoExperiencePanel;
class KoGameSettings;
class KoReels;

// The bet, spin and win panel of a machine screen. It keeps the bet step on the ladder within
// the player's `maxStep`, tells the controller the total bet, the step's entry RTP and whether
// the balance can pay a spin, shows and credits the last win and switches the screen's buttons
// while the reels run.
//
// Its buttons are collected when it is created (Awake), so build its tree detached and attach
// it whole (as Build does).
class KoBottomPanel : public platform::Component, public KoBetSource {
 public:
  static constexpr float kBetLabelSeconds = 0.2f;
  // How far the spin button's bottom edge stands above the bar's (and the screen's) bottom.
  static constexpr float kSpinButtonLift = 6;
  // "+" at the top step shakes the bet label this long, this far to each side.
  static constexpr float kTopStepShakeSeconds = 0.4f;
  static constexpr float kTopStepShakeWidth = 8;

  KoBankCoinPanel* coins = nullptr;
  platform::Button* spinButton = nullptr;
  KoReels* reels = nullptr;  // required
  platform::Text* betLabel = nullptr;
  platform::Text* winLabel = nullptr;
  KoExperiencePanel* xp = nullptr;

  int64_t totalBet() const override { return _totalBet; }
  void setTotalBet(int64_t value);
  int64_t win() const { return _win; }
  // Shows the win and, when positive, credits it to the balance.
  void setWin(int64_t value) override;
  int32_t step() const { return _step; }
  // Stores the step and gives the controller the step's entry RTP.
  void setStep(int32_t value);
  bool enableSpin() const { return _enableSpin; }
  void setEnableSpin(bool value) override;
  bool enable() const { return _enable; }
  // The balance covers one spin at the current bet.
  bool CanSpin() const override;
  // Takes the bet from the balance and adds the spin's experience.
  void PayBet() override;

  // Runs when the screen starts: the bet of the current step.
  virtual void Loaded();
  // The bet buttons: one step up (+1) or down (-1), within 0 and `maxStep`. Up at the top step
  // changes nothing and says so (SignalTopStep).
  virtual void OnChangeMultipiler(int val);
  virtual void OnBetMax();
  void UpdateBet(int64_t val);
  // Credits a positive win to the balance.
  virtual void WinAmount(int64_t value);
  // The experience of one paid spin at the current step.
  void AddXP();
  // Every button but the spin button (see enableSpin) and a gamble button.
  void SetEnable(bool value) override;
  void BetLabelAnimate(float from, float to);
  // The bet goes no higher: the bet label shakes and the limit knock sounds.
  void SignalTopStep();

  const std::vector<platform::Button*>& buttons() const { return _buttons; }

  // The default panel across the bottom of the 1280x720 screen: bar, bet -/+ with the bet label,
  // max bet, win label and the spin button, wired to the panel's operations.
  template <class T = KoBottomPanel>
  static T& Build(platform::Node& parent, KoBankCoinPanel* coins, KoExperiencePanel* xp, KoReels* reels);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The highest step the player may choose (0 without a profile).
  int32_t MaxStep() const;
  int64_t EntryLevel(int32_t step) const;

 private:
  static void BuildTree(platform::Node& root, KoBottomPanel& panel);

  int64_t _totalBet = 0;
  int64_t _win = 0;
  int32_t _step = 0;
  bool _enableSpin = true;
  bool _enable = false;
  std::vector<platform::Button*> _buttons;
  platform::Vec2 _betLabelHome;  // where the bet label stands between shakes
  platform::TweenId _shake;
};

// A bottom panel that remembers its bet step in the profile between visits of its machine: it
// starts at min(maxStep, remembered step) and saves every step the player picks.
class KoStepMemoryBottomPanel : public KoBottomPanel {
 public:
  using Getter = int32_t (KoGameSettings::*)() const;
  using Setter = void (KoGameSettings::*)(int32_t);
  KoStepMemoryBottomPanel(Getter remembered, Setter remember);

  void Loaded() override;
  void OnChangeMultipiler(int val) override;
  void OnBetMax() override;

 private:
  void RememberStep();

  Getter _remembered;
  Setter _remember;
};

// The farm machine's panel (remembers `viredOradBetStep`).
class KoLFBottomPanel : public KoStepMemoryBottomPanel {
 public:
  KoLFBottomPanel();
};

// The classic-seven machine's panel (remembers `classicSevenBetStep`). It credits wins as every
// panel does and offers its gamble after a paying base-game spin (not in free games or
// auto-spin): the gamble button rises out of the bar, and sinks back when the win is cleared.
class KoCSBottomPanel : public KoStepMemoryBottomPanel {
 public:
  static constexpr float kGambleMoveSeconds = 0.3f;
  static constexpr const char* kGambleSprite = "art/cards/button_gamble.svg";

  KoCSBottomPanel();
  platform::Button* gamble = nullptr;       // see AddGambleButton
  KoGambleOpener* gambleGame = nullptr;     // none: the button is never offered

  bool showGamble() const { return _showGamble; }
  void setShowGamble(bool value) { SetShowGamble(value, true); }
  // Shown: the button at its place, pressable; hidden: one button height lower, out of its slot.
  void SetShowGamble(bool value, bool animate);
  platform::TweenId Move(float to);
  // Opens the gamble with the shown win as its stake.
  void OnGamble();
  // The gamble button in its slot on the bar, wired to OnGamble.
  platform::Button& AddGambleButton();

  void Loaded() override;
  void WinAmount(int64_t value) override;

 protected:
  void OnDestroy() override;

 private:
  platform::Vec2 _startPosition;
  bool _showGamble = true;
};

// The zombie machine's panel (remembers `dirediruvoBetStep`). With a gamble button a base-game
// win is shown, not credited: the button lights up and the win waits for the player, who
// gambles it or simply plays on. A win not gambled reaches the balance exactly once: when the
// next spin is paid, when the grave bonus it started is collected (CollectWin), or when the
// screen goes (the lobby, a closed window). Without a gamble button the win is credited as on
// any machine.
class KoZLBottomPanel : public KoStepMemoryBottomPanel {
 public:
  static constexpr const char* kGambleTag = "GambleButton";
  static constexpr const char* kGambleSprite = "art/cards/button_gamble.svg";
  KoZLBottomPanel();
  platform::Button* gambleButton = nullptr;  // see AddGambleButton
  KoGambleOpener* gamble = nullptr;          // none: the button opens nothing

  // The gamble button on the bar, beside max bet, wired to OnGameble; lit while a win waits.
  platform::Button& AddGambleButton();
  // Opens the gamble with the waiting win as its stake (not while a pop-up waits in front of
  // the reels); the stake leaves the panel at once, so a second press takes nothing.
  void OnGameble();

  bool gamebleInteractable() const { return _gamebleInteractable; }
  void setGamebleInteractable(bool value);
  // The shown win that is not in the balance yet.
  int64_t uncollectedWin() const { return _uncollectedWin; }
  // Credits the uncollected win, once; returns what it credited.
  int64_t CollectWin();
  // Hands the uncollected win over as a gamble's stake: the gamble pays it or loses it, and the
  // panel no longer holds it.
  int64_t TakeStake();

  void WinAmount(int64_t value) override;
  // The uncollected win counts towards the next bet, which collects it first.
  bool CanSpin() const override;
  void PayBet() override;

 protected:
  void OnDestroy() override;

 private:
  void ShowGambleButton();

  bool _gamebleInteractable = false;
  int64_t _uncollectedWin = 0;
};

template <class T>
T& KoBottomPanel::Build(platform::Node& parent, KoBankCoinPanel* coins, KoExperiencePanel* xp, KoReels* reels) {
  auto root = std::make_unique<platform::Node>("BottomPanel");
  T& panel = root->AddComponent<T>();
  panel.coins = coins;
  panel.xp = xp;
  panel.reels = reels;
  BuildTree(*root, panel);
  parent.AddChild(std::move(root));
  return panel;
}

}  // namespace reelhall
