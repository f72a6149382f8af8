/*
 * Turns the column of each reel's highest wild into that wild, then runs the caller's callback.
 * CheckExpandWild gets the wilds from GetWilds and takes each through SwapMove and SetReelsWild,
 * directly when hidden, or with ExpandWild between them and delayed calls when shown. Both ways
 * exchange the same reel slots and cells.
 */
#include "machine/KoExpandWild.h"

#include <algorithm>

#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "machine/KoSymbol.h"
#include "machine/KoFrameAnimation.h"
#include "platform/Engine.h"

namespace reelhall {

void KoExpandWild::Awake() { _reels = node().GetComponent<KoReels>(); }

int KoExpandWild::TopRow() const { return _reels ? _reels->rows - 1 : 2; }

void KoExpandWild::CheckExpandWild(Action callback, bool hidden) {
  const std::vector<KoSymbol*> wilds = _reels && _reels->expandWildSwitch() ? GetWilds() : std::vector<KoSymbol*>{};
  if (wilds.empty()) {
    if (callback) callback();
    return;
  }
  float longest = 0;
  for (KoSymbol* wild : wilds) {
    if (hidden) {
      SwapMove(*wild, 0);
      SetReelsWild(*wild);
      continue;
    }
    // Drawn above the reel's other symbols while it moves and grows, also when it landed on top.
    if (platform::Node* n = wild->node()) n->SetAsLastSibling();
    const float t = SwapMove(*wild, swapSpeed);
    engine()->sequences().DelayedCall(&node(), t, [this, wild] { ExpandWild(*wild); });
    // The reels move in parallel, so the longest move sets the wait, not their sum: 200 units at
    // speed 1000 take 0.2 seconds, and the callback comes after 1.2.
    longest = std::max(longest, t + kEvaluationDelay);
  }
  // Hidden runs leave this at 0, so their callback runs before the function returns.
  if (longest > 0) {
    engine()->sequences().DelayedCall(&node(), longest, std::move(callback));
  } else if (callback) {
    callback();
  }
}

std::vector<KoSymbol*> KoExpandWild::GetWilds() const {
  std::vector<KoSymbol*> wilds;
  if (!_reels) return wilds;
  for (KoReel* reel : _reels->reels) {
    if (!reel) continue;
    // Searching from the top down and stopping at the first hit gives at most one wild per reel;
    // the minimum keeps the index inside a short reel.
    for (int row = std::min(TopRow(), reel->count() - 1); row >= 0; --row) {
      KoSymbol* s = (*reel)[row];
      if (s && SymbolCheck::IsWild(s->type())) {
        wilds.push_back(s);
        break;
      }
    }
  }
  return wilds;
}

float KoExpandWild::SwapMove(KoSymbol& symbol, float speed) {
  const int top = TopRow();
  if (symbol.cell().row >= top) return 0;
  KoReel* reel = _reels->reels[static_cast<size_t>(symbol.cell().column)];
  KoSymbol* other = (*reel)[top];
  if (!other) return 0;
  return SwapSymbols(symbol, *other, speed);
}

float KoExpandWild::SwapSymbols(KoSymbol& s1, KoSymbol& s2, float speed) {
  const KoCell c1 = s1.cell(), c2 = s2.cell();
  KoReel* reel = _reels->reels[static_cast<size_t>(c1.column)];
  // Slots and cells change hands before any picture moves, so the grid already holds the final
  // order while the tweens run, and also when a node is missing.
  reel->setSymbol(c1.row, &s2);
  reel->setSymbol(c2.row, &s1);
  s1.setCell(c2);
  s2.setCell(c1);
  platform::Node* n1 = s1.node();
  platform::Node* n2 = s2.node();
  if (!n1 || !n2) return 0;
  const platform::Vec2 p1 = n1->worldPosition(), p2 = n2->worldPosition();
  // Zero means an instant swap and must be caught before the duration, which divides by the speed.
  if (speed == 0) {
    n1->setWorldPosition(p2);
    n2->setWorldPosition(p1);
    return 0;
  }
  const float d = KoFrameAnimation::CalculateDuration(p1, p2, speed);
  const platform::Vec2 l1 = n1->localPosition(), l2 = n2->localPosition();
  engine()->tweens().Move(*n1, l2, d);
  engine()->tweens().Move(*n2, l1, d);
  return d;
}

void KoExpandWild::ExpandWild(KoSymbol& symbol) {
  const float d = symbol.SetExpand(TopRow() + 1);
  engine()->sequences().DelayedCall(&node(), d * kColumnTurnsWildAt, [this, &symbol] { SetReelsWild(symbol); });
}

void KoExpandWild::SetReelsWild(KoSymbol& symbol) {
  KoReel* reel = _reels->reels[static_cast<size_t>(symbol.cell().column)];
  for (int row = 0; row <= TopRow() && row < reel->count(); ++row) {
    KoSymbol* s = (*reel)[row];
    if (!s) continue;
    // The loop also reaches the wild itself, which then becomes its own replacement.
    s->AssignType(symbol.type());
    s->setReplacement(&symbol);
  }
}

}  // namespace reelhall
