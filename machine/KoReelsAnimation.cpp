/*
 * Presents the wins of a spin, either one after another in a repeating loop or all together
 * followed by a completion action. StartAnimatePlayLines picks the mode by whether it was given a
 * callback, and both modes run as a sequence whose steps call StartPayline and StopPayline. Those
 * steps read the wins from _paylines, which stays set until StopAnimatePlayLines, even after an
 * all-at-once run has ended. While it is set, another start is ignored.
 */
#include "machine/KoReelsAnimation.h"

#include <utility>

#include "machine/KoReels.h"
#include "machine/KoSymbol.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace reelhall {
namespace {

// The copy of a per-line template that belongs to the win's pay line; none for way and scatter
// wins.
platform::Node* NodeForLine(const std::vector<platform::NodeRef>& perLine, const KoPayline& payline) {
  if (!payline.line) return nullptr;
  const int index = payline.line->number - 1;
  if (index < 0 || index >= static_cast<int>(perLine.size())) return nullptr;
  return perLine[static_cast<size_t>(index)].get();
}

}  // namespace

void KoReelsAnimation::Awake() { _reels = node().GetComponent<KoReels>(); }

void KoReelsAnimation::Start() { CreateLines(); }

// The steps of the sequence capture this object, so none may run once it is gone.
void KoReelsAnimation::OnDestroy() { platform::Sequences(node()).Cancel(_paylineRoutine); }

void KoReelsAnimation::CreateLines() {
  // Once the copies exist a further call adds none, so a line's index stays the same.
  if (!_reels || !_lines.empty()) return;
  // The copies share a holder above the reels, so ordering a line among them never hides it.
  platform::Node& holder = node().AddChild("Lines");
  holder.StretchToParent();
  for (const KoLine& line : _reels->lines) {
    platform::Node& copy = _line.Instantiate(holder);
    if (auto* image = copy.GetComponent<platform::Image>(); image && !line.sprite.empty()) image->setSprite(line.sprite);
    _lines.push_back(copy.ref());
  }
  if (!_lineWin) return;
  platform::Node& amounts = node().AddChild("LineWins");
  amounts.StretchToParent();
  _lineWinHolder = amounts.ref();
  // The labels follow the order of _lines, so the same index finds a line and its amount.
  for (size_t i = 0; i < _reels->lines.size(); ++i) _lineWins.push_back(_lineWin.Instantiate(amounts).ref());
}

platform::Node* KoReelsAnimation::LineFor(const KoPayline& payline) const { return NodeForLine(_lines, payline); }

platform::Node* KoReelsAnimation::LineWinFor(const KoPayline& payline) const {
  return NodeForLine(_lineWins, payline);
}

void KoReelsAnimation::StartAnimatePlayLines(const KoPaylineList& paylines, Action callback) {
  // With a presentation still in place the new wins are ignored and their callback does not run;
  // StopAnimatePlayLines has to come first.
  if (paylines.empty() || _paylines) return;
  // Above the free game's sticky overlays, which are added over the reels as they come.
  if (platform::Node* amounts = _lineWinHolder.get()) amounts->SetAsLastSibling();
  std::vector<KoPayline*> wins;
  wins.reserve(paylines.size());
  for (const auto& p : paylines) wins.push_back(p.get());
  _paylines.emplace(std::move(wins));
  if (callback)
    AnimatePaylinesFreeGame(std::move(callback));
  else
    AnimatePaylines();
}

void KoReelsAnimation::AnimatePaylines() {
  // Kept here, not in the step: the sequence runs a copy of each step, so state captured in
  // the step would start afresh on every pass.
  _cycleStarted = false;
  // One pass lasts 1.5 s + 0.5 s = 2 s. With wins A and B, the first pass shows A through Current
  // and the second steps to B through Next; the stop step then asks for Current, which is the win
  // just shown.
  _paylineRoutine = engine()
                        ->sequences()
                        .Start(&node())
                        .Then([this] {
                          // The first showing is the current win; every later one steps on.
                          StartPayline(_cycleStarted ? *_paylines->Next() : *_paylines->Current(), 1.0f);
                          _cycleStarted = true;
                        })
                        .Wait(kShowSeconds)
                        .Then([this] { StopPayline(*_paylines->Current()); })
                        .Wait(kGapSeconds)
                        .Repeat()
                        .SetTag("AnimatePaylines");
}

void KoReelsAnimation::AnimatePaylinesFreeGame(Action callback) {
  _freeSpinShown = std::move(callback);
  _paylineRoutine = engine()
                        ->sequences()
                        .Start(&node())
                        .Then([this] {
                          for (KoPayline* win : _paylines->items()) StartPayline(*win, kAllAtOnceMultiplier);
                        })
                        .Wait(kAllAtOnceSeconds)
                        .Then([this] {
                          for (KoPayline* win : _paylines->items()) StopPayline(*win);
                          // The member is emptied before the call, so the callback runs at most
                          // once, even if it stops this presentation itself.
                          if (Action shown = std::exchange(_freeSpinShown, nullptr)) shown();
                        })
                        .SetTag("AnimatePaylinesFreeGame");
}

void KoReelsAnimation::FinishAnimatePlayLines() {
  // Taken out first because StopAnimatePlayLines clears it, and run last because _paylines is
  // empty by then, so the callback can start the next presentation.
  Action shown = std::exchange(_freeSpinShown, nullptr);
  StopAnimatePlayLines();
  if (shown) shown();
}

void KoReelsAnimation::StopAnimatePlayLines() {
  _freeSpinShown = nullptr;
  if (!_paylines) return;
  // Cancelled before the reset below, since a step running later would dereference an empty
  // _paylines.
  platform::Sequences(node()).Cancel(_paylineRoutine);
  StopPayline(*_paylines->Current());
  DestroyParticlePayline(*_paylines->Current());
  HideAllLines();
  _paylineRoutine = {};
  _paylines.reset();
}

void KoReelsAnimation::HideAllLines() {
  for (const auto* perLine : {&_lines, &_lineWins})
    for (const platform::NodeRef& line : *perLine)
      if (platform::Node* n = line.get()) n->SetActive(false);
}

void KoReelsAnimation::StartPayline(KoPayline& payline, float multiplier) {
  // A scatter win draws no line, and neither does a win on a machine that pays by ways.
  if (SymbolCheck::IsScatter(payline.type)) {
    ScatterPayline(dynamic_cast<KoScatterPlayLine*>(&payline));
  } else if (_reels && !_reels->wayPay) {
    SetLineForPayline(payline);
  }
  ShowLineWin(payline);
  for (KoSymbol* s : payline.symbols)
    if (s) s->StartAnimation(payline, multiplier);
  for (KoSymbol* s : payline.otherWayPaySymbols)
    if (s) s->StartAnimation(payline, multiplier);
}

void KoReelsAnimation::ScatterPayline(KoScatterPlayLine* payline) {
  if (!payline || payline->runned || !_reels) return;
  // The mark sits on the win itself, so the cycle can show it again without firing the event
  // twice.
  payline->runned = true;
  _reels->ScatterEvent(payline->count(), payline->type);
}

void KoReelsAnimation::SetLineForPayline(KoPayline& payline) {
  platform::Node* line = LineFor(payline);
  if (!line) return;
  line->SetActive(true);
  line->SetAsFirstSibling();
}

void KoReelsAnimation::ShowLineWin(const KoPayline& payline) {
  platform::Node* label = LineWinFor(payline);
  auto* text = label ? label->GetComponent<platform::Text>() : nullptr;
  const int64_t amount = _reels ? KoFindMatchManager::WinAmountForPayline(payline, _reels->lineBet) : 0;
  if (!text || amount <= 0 || payline.symbols.empty()) return;
  // With a count of 3 the label stands over the symbol at index 2.
  const KoSymbol* last = payline.symbols[payline.count() - 1];
  if (!last || !last->node()) return;
  text->setText(std::to_string(amount));
  label->setWorldPosition(last->node()->worldCenter());
  label->SetActive(true);
}

void KoReelsAnimation::StopPayline(KoPayline& payline) {
  if (platform::Node* line = LineFor(payline)) line->SetActive(false);
  if (platform::Node* label = LineWinFor(payline)) label->SetActive(false);
  // The shown-only symbols of a way win play a single pass and run out by themselves.
  for (KoSymbol* s : payline.symbols)
    if (s) s->StopAnimation();
}

void KoReelsAnimation::DestroyParticlePayline(KoPayline& payline) {
  for (KoSymbol* s : payline.symbols)
    if (s) s->DestroyParticle();
}

}  // namespace reelhall
