#include "panels/KoBottomPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/base/Log.h"
#include "maths/KoBetLadder.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {

namespace {

// Gives the settings only when they also hold player data, so callers need a single null check
// before reading the profile.
KoGameSettings* Profile() {
  KoGameSettings* settings = KoGameSettings::instance();
  return settings && settings->data ? settings : nullptr;
}

int32_t ClampStep(int32_t step) { return std::clamp(step, 0, KoBetLadder::kSteps - 1); }

}  // namespace

void KoBottomPanel::Awake() {
  _buttons = node().GetComponentsInChildren<platform::Button>(true);
  if (betLabel) _betLabelHome = betLabel->node().anchoredPosition();
  if (!reels) platform::Log::Error("'reels' Object is not set in Bottom Panel");
}

void KoBottomPanel::Start() { Loaded(); }

void KoBottomPanel::OnDestroy() {
  if (betLabel) platform::Tweens(betLabel->node()).CancelAll();
}

int32_t KoBottomPanel::MaxStep() const {
  const KoGameSettings* settings = Profile();
  // Clamped as well, so a profile value beyond the ladder cannot lead to an index outside its
  // tables.
  return settings ? ClampStep(settings->maxStep()) : 0;
}

int64_t KoBottomPanel::EntryLevel(int32_t step) const {
  const KoGameSettings* settings = Profile();
  // Falls back to the built-in ladder without a profile, so the panel can still show a bet.
  const auto& ladder = settings ? settings->entryLevels : KoBetLadder::kEntryLevels;
  return ladder[size_t(ClampStep(step))];
}

void KoBottomPanel::setTotalBet(int64_t value) {
  if (value == _totalBet) return;
  // Runs before the new bet is stored, because the old one is where the label starts counting.
  if (betLabel) BetLabelAnimate(float(_totalBet), float(value));
  _totalBet = value;
}

void KoBottomPanel::setWin(int64_t value) {
  _win = value;
  // There is no check for an unchanged value here, unlike in setTotalBet: two equal wins in a row
  // are two wins, and both are credited. Call it once per win.
  WinAmount(value);
  if (winLabel) winLabel->setText(std::to_string(value));
}

void KoBottomPanel::setStep(int32_t value) {
  // Limits the step to the ladder only. The player's own limit, MaxStep, is applied by the
  // callers.
  if (value != ClampStep(value)) {
    platform::Log::Error("Bet step " + std::to_string(value) + " is off the ladder; using " +
                         std::to_string(ClampStep(value)));
    value = ClampStep(value);
  }
  _step = value;
  const KoGameSettings* settings = Profile();
  if (reels) reels->setEntryRTP(settings ? settings->entryLevelsRTP[size_t(value)] : KoBetLadder::kEntryLevelsRTP[size_t(value)]);
}

void KoBottomPanel::setEnableSpin(bool value) {
  // `_enableSpin` starts as true, so a first call with true leaves the button as it is.
  if (value == _enableSpin) return;
  _enableSpin = value;
  if (spinButton) spinButton->setInteractable(value);
}

bool KoBottomPanel::CanSpin() const { return coins && coins->bank() >= _totalBet; }

void KoBottomPanel::PayBet() {
  if (coins) coins->Add(-_totalBet, false, KoCoinReason::Bet);
  AddXP();
}

void KoBottomPanel::Loaded() {
  // The controller needs the starting step's entry RTP before the player touches the bet.
  setStep(_step);
  setTotalBet(EntryLevel(_step));
}

void KoBottomPanel::OnChangeMultipiler(int val) {
  const int32_t step = std::clamp(_step + val, 0, MaxStep());
  if (val > 0 && step == _step) SignalTopStep();
  setStep(step);
  setTotalBet(EntryLevel(_step));
}

void KoBottomPanel::OnBetMax() {
  setStep(MaxStep());
  setTotalBet(EntryLevel(_step));
}

// Changes the bet alone. The step stays, and with it the entry RTP and the experience that AddXP
// grants.
void KoBottomPanel::UpdateBet(int64_t val) { setTotalBet(val); }

void KoBottomPanel::WinAmount(int64_t value) {
  if (value > 0 && coins) coins->Add(value, false, KoCoinReason::Win);
}

void KoBottomPanel::AddXP() {
  const KoGameSettings* settings = Profile();
  if (!xp || !settings) return;
  // Looked up by step, not by bet. The bet label is passed as the place the experience effect
  // starts from.
  xp->AddValue(float(settings->expPerEntryLevelSpin[size_t(ClampStep(_step))]), betLabel ? &betLabel->node() : nullptr);
}

void KoBottomPanel::SetEnable(bool value) {
  // `_enable` starts as false, so a first call with false changes no button.
  if (value == _enable) return;
  _enable = value;
  for (platform::Button* button : _buttons) {
    // The spin button follows enableSpin only: while the reels turn the controller refuses a
    // spin itself, and a press begun then must reach the auto-spin hold, which starts auto-spin
    // as soon as the machine is ready.
    if (button == spinButton || button->node().CompareTag(KoZLBottomPanel::kGambleTag)) continue;
    button->setInteractable(value);
  }
}

void KoBottomPanel::BetLabelAnimate(float from, float to) {
  platform::NodeTweens tweens = platform::Tweens(betLabel->node());
  tweens.CancelAll();
  platform::Text* label = betLabel;
  tweens.Value(from, to, kBetLabelSeconds, [label](float v) { label->setText(KoUtilities::FormatFixed(v, 0)); });
}

void KoBottomPanel::SignalTopStep() {
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Play(KoSoundManager::kLimit);
  if (!betLabel) return;
  platform::Node* label = &betLabel->node();
  const platform::Vec2 home = _betLabelHome;
  platform::NodeTweens tweens = platform::Tweens(node());
  tweens.Cancel(_shake);
  // Three swings that die away and end where the label stands.
  _shake = tweens.Value(0.0f, 1.0f, kTopStepShakeSeconds, [label, home](float t) {
    const float swing = std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
    label->setAnchoredPosition({home.x + kTopStepShakeWidth * swing, home.y});
  });
}

void KoBottomPanel::BuildTree(platform::Node& root, KoBottomPanel& panel) {
  root.setAnchors({0, 0}, {1, 0});
  root.setPivot({0.5f, 0});
  root.setSizeDelta({0, 130});
  root.setAnchoredPosition({0, 0});
  root.AddComponent<platform::Image>("art/ui/bottom_bar.svg");

  const auto place = [&root](const char* name, platform::Vec2 size, platform::Vec2 at) -> platform::Node& {
    platform::Node& n = root.AddChild(name);
    n.setSizeDelta(size);
    n.setAnchoredPosition(at);
    return n;
  };
  const auto button = [&](const char* name, const char* sprite, platform::Vec2 size, platform::Vec2 at) -> platform::Button& {
    platform::Node& n = place(name, size, at);
    n.AddComponent<platform::Image>(sprite);
    return n.AddComponent<platform::Button>();
  };
  const auto label = [&](const char* name, const char* initial, float fontSize, platform::Vec2 size,
                         platform::Vec2 at) -> platform::Text& {
    return KoStyle::Caption(place(name, size, at), initial, fontSize);
  };

  label("WinCaption", "WIN", 20, {240, 26}, {-470, 22});
  panel.winLabel = &label("WinLabel", "0", 36, {240, 44}, {-470, -12});

  panel.betLabel = &label("BetLabel", "0", 32, {170, 44}, {-150, -12});
  label("BetCaption", "TOTAL BET", 20, {170, 26}, {-150, 22});
  KoBottomPanel* p = &panel;
  button("BetMinus", "art/ui/button_bet_minus.svg", {80, 80}, {-280, 0}).onClick.Subscribe([p] { p->OnChangeMultipiler(-1); });
  button("BetPlus", "art/ui/button_bet_plus.svg", {80, 80}, {-20, 0}).onClick.Subscribe([p] { p->OnChangeMultipiler(+1); });
  button("MaxBet", "art/ui/button_max_bet.svg", {170, 76}, {140, 0}).onClick.Subscribe([p] { p->OnBetMax(); });
  // The controller's spin control (press, hold for auto-spin) is wired by the screen. Taller
  // than the bar, it stands on the bar's bottom edge, so its ring never runs off the screen.
  panel.spinButton = &button("Spin", "art/ui/button_spin.svg", {180, 180}, {420, kSpinButtonLift});
  panel.spinButton->node().setAnchors({0.5f, 0}, {0.5f, 0});
  panel.spinButton->node().setPivot({0.5f, 0});
}

KoStepMemoryBottomPanel::KoStepMemoryBottomPanel(Getter remembered, Setter remember)
    : _remembered(remembered), _remember(remember) {}

void KoStepMemoryBottomPanel::Loaded() {
  const KoGameSettings* settings = Profile();
  const int32_t remembered = settings ? (settings->*_remembered)() : 0;
  // With step 7 remembered and MaxStep 4 the panel starts at 4. Nothing is saved here, so the
  // profile keeps 7 until the player presses a bet button. A negative remembered step becomes 0.
  setStep(std::clamp(std::min(MaxStep(), remembered), 0, MaxStep()));
  setTotalBet(EntryLevel(step()));
}

void KoStepMemoryBottomPanel::OnChangeMultipiler(int val) {
  // The base method goes first, so the step that gets saved is already limited to 0..MaxStep.
  KoBottomPanel::OnChangeMultipiler(val);
  RememberStep();
}

void KoStepMemoryBottomPanel::OnBetMax() {
  KoBottomPanel::OnBetMax();
  RememberStep();
}

void KoStepMemoryBottomPanel::RememberStep() {
  // Calls the setter given to the constructor, which lets each machine keep its own step while
  // sharing this code.
  if (KoGameSettings* settings = Profile()) (settings->*_remember)(step());
}

KoLFBottomPanel::KoLFBottomPanel()
    : KoStepMemoryBottomPanel(&KoGameSettings::viredOradBetStep, &KoGameSettings::setViredOradBetStep) {}

KoCSBottomPanel::KoCSBottomPanel()
    : KoStepMemoryBottomPanel(&KoGameSettings::classicSevenBetStep, &KoGameSettings::setClassicSevenBetStep) {}

platform::Button& KoCSBottomPanel::AddGambleButton() {
  // The slot clips the button, so a hidden button is out of sight below its place.
  platform::Node& slot = node().AddChild("GambleSlot");
  slot.setSizeDelta({170, 76});
  slot.setAnchoredPosition({325, 0});
  slot.AddComponent<platform::RectMask>();
  platform::Node& n = slot.AddChild("Gamble");
  n.setTag(KoZLBottomPanel::kGambleTag);
  n.setSizeDelta({170, 76});
  n.AddComponent<platform::Image>(kGambleSprite);
  gamble = &n.AddComponent<platform::Button>();
  gamble->onClick.Subscribe([this] { OnGamble(); }, this);
  // Added after the panel started, it takes the state the panel is in.
  _startPosition = n.anchoredPosition();
  gamble->setInteractable(_showGamble);
  if (!_showGamble) n.setAnchoredPosition({_startPosition.x, _startPosition.y - n.sizeDelta().y});
  return *gamble;
}

void KoCSBottomPanel::Loaded() {
  if (gamble) _startPosition = gamble->node().anchoredPosition();
  SetShowGamble(false, false);
  KoStepMemoryBottomPanel::Loaded();
}

void KoCSBottomPanel::OnDestroy() {
  if (gamble) platform::Tweens(gamble->node()).CancelAll();
  KoStepMemoryBottomPanel::OnDestroy();
}

void KoCSBottomPanel::WinAmount(int64_t value) {
  KoStepMemoryBottomPanel::WinAmount(value);
  // Without a machine (a panel on its own) there is no free game or auto-spin to wait for.
  const bool baseGame = !reels || (!reels->freeGame() && !reels->autoSpin());
  SetShowGamble(value > 0 && gambleGame && baseGame, true);
}

void KoCSBottomPanel::SetShowGamble(bool value, bool animate) {
  if (_showGamble == value) return;
  _showGamble = value;
  if (!gamble) return;
  gamble->setInteractable(value);
  const float target = value ? _startPosition.y : _startPosition.y - gamble->node().sizeDelta().y;
  if (animate) {
    Move(target);
    return;
  }
  platform::Tweens(gamble->node()).CancelAll();
  gamble->node().setAnchoredPosition({_startPosition.x, target});
}

platform::TweenId KoCSBottomPanel::Move(float to) {
  platform::Node& n = gamble->node();
  platform::Tweens(n).CancelAll();
  return platform::Tweens(n).MoveAnchored({_startPosition.x, to}, kGambleMoveSeconds).SetEase(platform::Ease::InOutSine);
}

void KoCSBottomPanel::OnGamble() {
  const int64_t stake = win();
  if (!_showGamble || !gambleGame || stake <= 0) return;
  if (reels) {
    // Not while a pop-up or a celebration waits in front of the reels.
    if (reels->popUps && reels->popUps->popUpWaiting()) return;
    reels->SetAutoSpin(false);
  }
  // Hidden at once: a second press must not take the stake twice.
  SetShowGamble(false, true);
  // This panel credited the win when it was written; at stake it leaves the balance again, so
  // the gamble is double or nothing and its collect pays what the stake has become. The gamble
  // takes it once it holds it, so the stake is always in one of the two.
  gambleGame->Appear(stake, [this, stake] {
    if (coins) coins->Add(-stake, false, KoCoinReason::GambleStake);
  });
}

KoZLBottomPanel::KoZLBottomPanel()
    : KoStepMemoryBottomPanel(&KoGameSettings::dirediruvoBetStep, &KoGameSettings::setDirediruvoBetStep) {}

void KoZLBottomPanel::setGamebleInteractable(bool value) {
  if (value == _gamebleInteractable) return;
  _gamebleInteractable = value;
  if (gambleButton) ShowGambleButton();
}

void KoZLBottomPanel::ShowGambleButton() {
  gambleButton->setInteractable(_gamebleInteractable);
  // Dimmed while there is no win to gamble.
  if (auto* image = gambleButton->node().GetComponent<platform::Image>())
    image->setColor(_gamebleInteractable ? platform::Color{1, 1, 1, 1} : platform::Color{0.55f, 0.55f, 0.6f, 0.6f});
}

void KoZLBottomPanel::WinAmount(int64_t value) {
  if (!gambleButton) {
    KoStepMemoryBottomPanel::WinAmount(value);
    return;
  }
  // A win only comes after a spin, whose bet collected the one before; should one ever be
  // written over another (or cleared), the earlier one is paid rather than lost.
  CollectWin();
  if (value > 0) _uncollectedWin = value;
  setGamebleInteractable(_uncollectedWin > 0);
  // Out of the balance, the win is kept in the machine's feature file until it is paid.
  if (value > 0 && reels) reels->SaveFeature();
}

platform::Button& KoZLBottomPanel::AddGambleButton() {
  platform::Node& n = node().AddChild("Gamble");
  n.setTag(kGambleTag);
  n.setSizeDelta({170, 76});
  n.setAnchoredPosition({320, 0});
  n.AddComponent<platform::Image>(kGambleSprite);
  gambleButton = &n.AddComponent<platform::Button>();
  gambleButton->onClick.Subscribe([this] { OnGameble(); }, this);
  ShowGambleButton();
  return *gambleButton;
}

void KoZLBottomPanel::OnGameble() {
  if (!_gamebleInteractable || !gamble || _uncollectedWin <= 0) return;
  if (reels) {
    if (reels->popUps && reels->popUps->popUpWaiting()) return;
    reels->SetAutoSpin(false);
  }
  gamble->Appear(_uncollectedWin, [this] { TakeStake(); });
}

int64_t KoZLBottomPanel::CollectWin() {
  const int64_t paid = _uncollectedWin;
  const auto credit = [this, paid] {
    _uncollectedWin = 0;
    if (paid > 0 && coins) coins->Add(paid, false, KoCoinReason::Win);
  };
  // The feature file holds the win until the balance does (KoReels::PayFeature).
  if (paid > 0 && reels)
    reels->PayFeature(credit);
  else
    credit();
  setGamebleInteractable(false);
  return paid;
}

int64_t KoZLBottomPanel::TakeStake() {
  const int64_t stake = _uncollectedWin;
  _uncollectedWin = 0;
  setGamebleInteractable(false);
  return stake;
}

bool KoZLBottomPanel::CanSpin() const { return coins && coins->bank() + _uncollectedWin >= totalBet(); }

void KoZLBottomPanel::PayBet() {
  CollectWin();
  KoStepMemoryBottomPanel::PayBet();
}

void KoZLBottomPanel::OnDestroy() {
  // Leaving the machine, or closing the window, takes the win along.
  CollectWin();
  KoStepMemoryBottomPanel::OnDestroy();
}

}  // namespace reelhall
