/*
 * Runs a machine's spin from the bet to the next automatic step. Activation builds the reels; a
 * spin then pays the bet, draws the start positions that fix the outcome, perhaps draws them
 * again, and sets the reels moving. When the last reel stops, the grid is evaluated and its wins
 * are paid and presented. The next step follows from a pause after a loss or from the end of the
 * presentation after a win. The enable flag keeps a second spin from starting meanwhile, and the
 * free-game flag picks the branch at nearly every stage.
 */
#include "machine/KoReels.h"

#include "machine/KoExpandWild.h"
#include "machine/KoReel.h"
#include "machine/KoReelAutoSpin.h"
#include "machine/KoReelsAnimation.h"
#include "machine/KoSymbol.h"
#include "machine/KoSymbolNode.h"
#include "machine/KoWinTier.h"
#include "maths/RedrawControl.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

constexpr const char* kSoundFadeOutTimer = "SoundFadeOutTimer";
// What a boosted spin adds to the step's target return.
constexpr float kBoostRTP = 0.05f;

KoSoundManager* Sounds() { return KoSoundManager::instance(); }

template <class F>
void WithCounters(F f) {
  // Without a counters instance the function is simply not called, so callers need no check of
  // their own.
  if (KoSpinCounters* counters = KoSpinCounters::instance()) f(*counters);
}

}  // namespace

KoReels::KoReels() = default;

KoReels::~KoReels() = default;

void KoReels::Awake() { BecomeCurrent(); }

void KoReels::Start() { OnActivate(); }

void KoReels::OnDestroy() {
  StepDown();
  // The callback given to the sound manager captures this controller, so it must not outlive it.
  if (KoSoundManager* sound = Sounds(); sound && sound->machineInBonus) sound->machineInBonus = nullptr;
}

KoSimulationSwitch* KoReels::simulation() const { return KoSimulationSwitch::instance(); }

bool KoReels::simulating() const {
  const KoSimulationSwitch* sim = simulation();
  return sim && sim->simulate();
}

bool KoReels::expandWildSwitch() const {
  return expandWildSetting ? expandWildSetting->expandWild() : _localExpandWild;
}

void KoReels::setExpandWildSwitch(bool value) {
  if (expandWildSetting) expandWildSetting->setExpandWild(value);
  _localExpandWild = value;
}

void KoReels::OnActivate() {
  setExpandWildSwitch(alwaysExpandingWild);
  _stateAutoSpin = node().GetComponent<KoReelAutoSpin>();
  _expandWild = node().GetComponent<KoExpandWild>();
  _reelAnimation = node().GetComponent<KoReelsAnimation>();
  // Must come before CreateReels, which sizes and places every reel by it.
  _tileSize = GetTileSize();
  CreateReels();
  stickingSymbols.clear();
  if (unitBet == 0) unitBet = static_cast<int>(lines.size());
  setEnable(true);
  if (KoSoundManager* sound = Sounds()) {
    sound->machineInBonus = [this] { return _freeGame; };
    sound->PlayReelSpinMusic();
  }
  StartSoundFadeOutTimer();
  ResumeSavedFeature();
}

platform::Vec2 KoReels::GetTileSize() const {
  const platform::Vec2 size = node().size();
  return {size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};
}

// A reel's pivot is its bottom centre, so x is the middle of the column: with tiles 100 wide,
// column 2 stands at 50 + 200 = 250.
platform::Vec2 KoReels::PositionForColumn(int column) const {
  const float w = _tileSize.x;
  return {w * 0.5f + w * static_cast<float>(column), 0};
}

void KoReels::CreateReels() {
  // A mismatch is logged but does not stop the set-up. A reel without a base strip stays null,
  // which is why the loops over the reels test each slot; one without a free-spin strip gets an
  // empty string.
  if (reels.size() != reelStrips.size() || reels.size() != reelStripsFS.size())
    platform::Log::Error("The number of reel strips don't match the number or reels.");
  for (size_t idx = 0; idx < reels.size(); ++idx) reels[idx] = CreateReel(static_cast<int>(idx));
}

KoReel* KoReels::CreateReel(int idx) {
  const auto i = static_cast<size_t>(idx);
  if (i >= reelStrips.size()) return nullptr;  // logged above: this reel has no strip
  platform::Node& made = reel.Instantiate(node());
  KoReel* r = made.GetComponent<KoReel>();
  if (!r) {
    platform::Log::Error("The reel template makes no reel; reel " + std::to_string(idx) + " is missing");
    made.Destroy();
    return nullptr;
  }
  // The count and both strips must be set before StartWithSize, which makes one symbol per counted
  // row and parses the strips. With 3 rows the reel gets 4 symbols, the fourth being the spare
  // above.
  r->setCount(rows + 1);
  r->setRollTimes(timings.rollTimes);
  r->SetReelStrips(reelStrips[i], i < reelStripsFS.size() ? reelStripsFS[i] : "");
  // The reels area's origin is its bottom-left corner.
  made.setAnchors({0, 0}, {0, 0});
  r->StartWithSize(_tileSize, idx);
  made.setAnchoredPosition(PositionForColumn(idx));
  made.SetAsFirstSibling();
  return r;
}

void KoReels::setTargetRTP(float value) {
  _targetRTP = value;
  _probRejectZero = KoProbRejectZero(value, baseRTP, stripsHitFreq);
}

void KoReels::setEnable(bool value) {
  if (value == _enable) return;
  _enable = value;
  // In a free game or during auto-spin only the flag changes, so the panel does not flicker
  // between spins that follow by themselves.
  if (!_freeGame && !_autoSpin && basePanel) basePanel->SetEnable(value);
}

KoSymbol* KoReels::CellToSymbol(KoCell cell) const {
  if (cell.column < 0 || cell.column >= static_cast<int>(reels.size())) return nullptr;
  KoReel* r = reels[static_cast<size_t>(cell.column)];
  if (!r || cell.row < 0 || cell.row >= r->count()) return nullptr;
  return (*r)[cell.row];
}

void KoReels::RandomeReels() {
  // Emptied before use, so a second draw within the same spin is random. A list shorter than the
  // reels leaves the rest random: two positions on five reels fix only reels 0 and 1.
  const std::vector<int> forced = std::exchange(_forcedStartPositions, {});
  for (size_t c = 0; c < reels.size(); ++c) {
    if (!reels[c]) continue;
    if (c < forced.size())
      reels[c]->strips().setCurSymbolNode(forced[c]);
    else
      reels[c]->SetRandomReelStartPosition();
  }
}

void KoReels::Spin() {
  if (!_enable || !basePanel) return;
  if (basePanel->CanSpin()) {
    if (!_freeGame) {
      basePanel->PayBet();
    }
  } else if (!_freeGame) {
    // Auto-spin ends before the store opens, so the cycle does not keep trying a bet the panel
    // refuses. A free spin never gets here: it goes on unpaid whatever CanSpin says.
    SetAutoSpin(false);
    if (topPanel) topPanel->OnBuyCoins();
    return;
  }
  setEnable(false);
  if (_reelAnimation) _reelAnimation->StopAnimatePlayLines();
  basePanel->setWin(0);
  // Whole coins per line: a total bet that does not divide evenly loses the remainder.
  lineBet = unitBet > 0 ? static_cast<double>(_freeGameBet.value_or(basePanel->totalBet()) / unitBet) : 0;
  RandomeReels();
  if (simulating()) {
    Simulation();
    return;
  }
  KoGameSettings* settings = KoGameSettings::instance();
  if (settings && settings->data && settings->boostedSpins() >= 1 && !_freeGame) {
    setTargetRTP(entryRTP + kBoostRTP);
    settings->setBoostedSpins(settings->boostedSpins() - 1);
  } else {
    // Set again on every unboosted spin, or the raised target of a boosted one would carry over.
    setTargetRTP(entryRTP);
  }
  if (settings && settings->data) WithCounters([&](KoSpinCounters& c) { c.numBoostsLeft = settings->boostedSpins(); });
  const float v = platform::Random::Global().Value();
  // The order of the tests matters: the prediction writes symbols into the grid, so it runs only
  // when the draw falls within the probability. At 0.2, a draw of 0.35 skips it and the first
  // positions stand.
  if (v <= _probRejectZero && !_freeGame && !CheckIfWillWin()) {
    // One more draw, kept whatever it gives.
    RandomeReels();
    WithCounters([](KoSpinCounters& c) { ++c.numZerosRejected; });
  }
  if (_freeGame) {
    // The spin's outcome is fixed now: a kill before it stops plays this very spin again.
    _spinStops.clear();
    // A missing reel stores 0, so that an index in the list remains the column number.
    for (KoReel* r : reels) _spinStops.push_back(r ? r->strips().curSymbolNode() : 0);
    SaveFeature();
  }
  WithCounters([](KoSpinCounters& c) { ++c.numSpins; });
  if (KoSoundManager* sound = Sounds()) sound->FadeInReelSpinMusic();
  StopSoundFadeOutTimer();
  Animate([this] { AfterReelsStopped(); });
}

void KoReels::AfterReelsStopped() {
  if (KoSoundManager* sound = Sounds()) sound->Stop("reel_spin");
  StartSoundFadeOutTimer();
  // FindPayLines is a slot: a theme's override runs here.
  if (_expandWild)
    _expandWild->CheckExpandWild([this] { FindPayLines(); }, false);
  else
    FindPayLines();
}

bool KoReels::CheckIfWillWin() {
  // Uses the same two timings as Animate, because they decide how many turns a reel makes and so
  // where it stops.
  for (KoReel* r : reels)
    if (r) r->SetSymbols(r->GetSymbolIDsAtEnd(timings.minSpinDuration, timings.eachReelStopDelay), true);
  if (_expandWild) _expandWild->CheckExpandWild([] {}, true);
  const KoPaylineList paylines = EvaluateGrid();
  if (simulating()) CalculateResult(paylines);
  return !paylines.empty();
}

KoPaylineList KoReels::EvaluateGrid() {
  return _evaluator.GetPayLines(lines, columns, rows, [this](KoCell cell) { return CellToSymbol(cell); }, wayPay,
                                _freeGame);
}

void KoReels::Animate(Action c) {
  for (size_t i = 0; i < reels.size(); ++i) {
    if (!reels[i]) continue;
    // Only the last reel carries the callback. Start delay and scroll time both grow with the
    // column: with a stop delay of 0.2 s, column 4 scrolls 3 * 0.2 = 0.6 s beyond the minimum.
    const bool last = i + 1 == reels.size();
    reels[i]->StartSpin(timings.startDuration, timings.minSpinDuration, timings.bounceDuration, timings.eachReelStartDelay, timings.eachReelStopDelay,
                        last ? c : Action{});
  }
  // A machine whose last reel could not be made still finishes its spin.
  if (!reels.empty() && !reels.back() && c) c();
}

void KoReels::FindPayLines() {
  StickSymbols(true);
  // Comes before the win is handled, since a celebration may disable the machine again and the
  // next automatic spin needs it enabled.
  setEnable(true);
  _paylines = EvaluateGrid();
  // Cleared before either save below, as an empty list means that no free spin is under way.
  _spinStops.clear();
  if (!_paylines.empty()) {
    CalculateResult(_paylines);
    if (_freeGame) SaveFeature();
    return;
  }
  if (_freeGame) SaveFeature();
  // Reached only without a win; after one, the presentation's callback continues the cycle. The
  // free-game flag is read when the pause ends, not when it starts.
  _pauseDelay = engine()->sequences().DelayedCall(&node(), timings.reelPauseDelay, [this] {
    if (_freeGame)
      FreeGameAutoSpin();
    else
      AutoSpin();
  });
}

int64_t KoReels::WinAmount(const KoPaylineList& paylines) {
  return KoFindMatchManager::WinAmountForPaylines(paylines, lineBet);
}

int64_t KoReels::CalculateResult(const KoPaylineList& paylines) {
  const int64_t a = WinAmount(paylines);
  // A simulated win goes to the simulation's total alone: no sound, panel or presentation is
  // touched.
  if (simulating()) {
    simulation()->AddCreditsWon(a);
    return a;
  }
  if (a > 0) {
    if (KoSoundManager* sound = Sounds()) sound->Play("Win_1");
    WithCounters([](KoSpinCounters& c) { ++c.numHits; });
  }
  if (_freeGame) {
    if (freeGamePanel) freeGamePanel->AddWin(a);
    if (_reelAnimation) _reelAnimation->StartAnimatePlayLines(paylines, [this] { FreeGameAutoSpin(); });
    return a;
  }
  basePanel->setWin(a);
  // The wins are presented after their celebration, so auto-spin waits for it as well. They
  // stay alive meanwhile: no spin starts until it closes.
  CelebrateThen(a, [this, &paylines] {
    if (!_reelAnimation) return;
    // Auto-spin is read once the celebration has closed, so a change made meanwhile counts. With
    // an empty action the machine waits for the player.
    _reelAnimation->StartAnimatePlayLines(paylines, _autoSpin ? Action([this] { AutoSpin(); }) : Action{});
  });
  return a;
}

void KoReels::CelebrateThen(int64_t win, Action then) {
  const int64_t totalBet = basePanel ? basePanel->totalBet() : 0;
  if (!winCelebration || KoWinTiers::Of(win, totalBet) == KoWinTier::None) {
    then();
    return;
  }
  setEnable(false);
  winCelebration->Celebrate(win, totalBet, [this, then = std::move(then)] {
    // Enabled before the continuation, which can lead to the next spin, and Spin returns at once
    // while the machine is disabled.
    setEnable(true);
    then();
  });
}

void KoReels::SetAutoSpin(bool value) {
  // The test for an unchanged value also protects the button's look: SwapSpinSprite toggles, so a
  // repeated call would show the wrong picture.
  if (_freeGame || value == _autoSpin) return;
  _autoSpin = value;
  if (_stateAutoSpin) _stateAutoSpin->SwapSpinSprite();
  if (value) AutoSpin();
}

void KoReels::AutoSpin() {
  WhenNoPopUpWaits([this] {
    // Checked again here because the step may have been held while auto-spin was stopped or a free
    // game began.
    if (!_freeGame && _autoSpin) Spin();
  });
}

void KoReels::WhenNoPopUpWaits(Action step) {
  platform::SequenceRunner* runner = engine() ? &engine()->sequences() : nullptr;
  // At most one step is held. Without the cancel, two could be released together when the pop-up
  // closes.
  if (runner) runner->Cancel(_heldStep);
  _heldStep = {};
  if (!popUps || !popUps->popUpWaiting() || !runner) {
    step();
    return;
  }
  // Held, not dropped: the cycle goes on where it was once the player has answered.
  _heldStep = runner->Start(&node()).WaitUntil([this] { return !popUps->popUpWaiting(); }).Then([this, step] {
    // Cleared before the step runs, so that an id stored by a step that holds another one is not
    // wiped.
    _heldStep = {};
    step();
  });
}

void KoReels::ShowAlert(int64_t reward) {
  if (!rewardAlert) return;
  _rewardToCollect = reward;
  rewardAlert->ShowReward(reward, [this](const std::function<void()>& credit) {
    // Crediting the coins and zeroing the amount due form one move, so PayFeature's save after it
    // does not see the reward both paid and still owed.
    PayFeature([&] {
      credit();
      _rewardToCollect = 0;
    });
  });
}

void KoReels::Simulation() {
  if (KoSimulationSwitch* sim = simulation()) sim->Simulation(*this);
}

void KoReels::StartSoundFadeOutTimer() {
  // The music fades after a quiet spell at the reels. Out of the live tree no such spell
  // passes, and fading at once would cut the music of the screen that is playing.
  if (!engine()) return;
  engine()
      ->sequences()
      .DelayedCall(&node(), kSoundFadeOutSeconds,
                   [] {
                     // The manager is looked up when the wait ends, so the callback holds no
                     // pointer that could have gone stale.
                     if (KoSoundManager* sound = Sounds()) sound->FadeOutReelSpinMusic();
                   })
      .SetTag(kSoundFadeOutTimer);
}

// Cancels by tag, so no id of the wait has to be kept.
void KoReels::StopSoundFadeOutTimer() { platform::Sequences(node()).CancelTag(kSoundFadeOutTimer); }

}  // namespace reelhall
