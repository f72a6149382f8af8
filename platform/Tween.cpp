/*
 * Drives timed changes to nodes and plain values. Each start call wraps its work in one callback
 * and stores it with its timing in a pool record; the handle it returns finds that record again by
 * id, so its setters work until the tween ends. Once per frame Step turns the elapsed time into an
 * eased progress for the callback, and ends a finished record before running its completion
 * action. Cancelling ends a record without that action.
 */
#include "platform/Tween.h"

#include <cmath>

#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

Tween& Tween::SetDelay(float seconds) {
  if (auto* r = _runner->Find(_id)) r->delay = seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  if (auto* r = _runner->Find(_id)) r->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int count) {
  // A count of 0 would meet the end test in Step at once, with pass -1, so it becomes one pass.
  // Every negative count becomes -1, which that test never ends.
  if (auto* r = _runner->Find(_id)) r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  return *this;
}
Tween& Tween::SetPingPong(bool pingPong) {
  if (auto* r = _runner->Find(_id)) r->pingPong = pingPong;
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (auto* r = _runner->Find(_id)) r->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetTag(std::string tag) {
  if (auto* r = _runner->Find(_id)) r->tag = std::move(tag);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto* r = _runner->Find(_id)) r->onComplete = std::move(action);
  return *this;
}

Tween TweenRunner::Start(Node* owner, float duration, Apply apply) {
  Record record;
  if (owner) {
    record.owner = owner->ref();
    record.hasOwner = true;
  }
  record.bornFrame = _time.frameCount();
  // A negative duration becomes 0, which Step handles as an instant tween and never divides by.
  record.duration = duration > 0 ? duration : 0;
  record.apply = std::move(apply);
  return Tween(*this, _pool.Add(std::move(record)));
}

// The start value is fixed by the call, unlike in the node tweens, so the callback has no use for
// the first-step flag.
Tween TweenRunner::Value(Node* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  return Start(owner, duration, [=, onUpdate = std::move(onUpdate)](float e, bool) {
    if (onUpdate) onUpdate(Lerp(from, to, e));
  });
}

Tween TweenRunner::Value(Node* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate) {
  return Start(owner, duration, [=, onUpdate = std::move(onUpdate)](float e, bool) {
    if (onUpdate) onUpdate(Lerp(from, to, e));
  });
}

Tween TweenRunner::Value(Node* owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
  return Start(owner, duration, [=, onUpdate = std::move(onUpdate)](float e, bool) {
    if (onUpdate) onUpdate(Lerp(from, to, e));
  });
}

Tween TweenRunner::Move(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, &Node::localPosition, &Node::setLocalPosition);
}
Tween TweenRunner::MoveAnchored(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, &Node::anchoredPosition, &Node::setAnchoredPosition);
}
Tween TweenRunner::Scale(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, &Node::localScale, &Node::setLocalScale);
}
Tween TweenRunner::Rotate(Node& node, float to, float duration) {
  return StartProperty(node, to, duration, &Node::localRotation, &Node::setLocalRotation);
}
Tween TweenRunner::Size(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, &Node::size, &Node::setSize);
}

Tween TweenRunner::Alpha(Node& node, float to, float duration) {
  Node* n = &node;
  // This only reports the problem: the tween still starts, runs its full time and calls its
  // completion action.
  if (!n->GetComponent<CanvasGroup>() && !n->GetComponent<Graphic>()) {
    Log::Error("alpha tween on \"" + n->name() + "\", which has no canvas group, image or text");
  }
  // The component is looked up on every step, so one removed midway is simply no longer written.
  // The start value lives inside the callback and is read once, on the first step, so later passes
  // blend from the same start.
  return Start(n, duration, [n, to, from = 0.0f](float e, bool first) mutable {
    if (auto* group = n->GetComponent<CanvasGroup>()) {
      if (first) from = group->alpha();
      group->setAlpha(Lerp(from, to, e));
    } else if (auto* graphic = n->GetComponent<Graphic>()) {
      if (first) from = graphic->alpha();
      graphic->setAlpha(Lerp(from, to, e));
    }
  });
}

Tween TweenRunner::ColorTo(Node& node, Color to, float duration) {
  Node* n = &node;
  if (!n->GetComponent<Graphic>()) Log::Error("colour tween on \"" + n->name() + "\", which has no image or text");
  return Start(n, duration, [n, to, from = Color{}](float e, bool first) mutable {
    if (auto* graphic = n->GetComponent<Graphic>()) {
      if (first) from = graphic->color();
      graphic->setColor(Lerp(from, to, e));
    }
  });
}

bool TweenRunner::Cancel(TweenId id) { return _pool.End(id); }

int TweenRunner::CancelAll(const Node& owner) {
  int cancelled = 0;
  for (uint32_t index : _pool.running()) {
    // The running list can still hold entries that have ended; skipping them keeps the count
    // right.
    if (!_pool.IsRunningAt(index)) continue;
    const Record& r = _pool.At(index);
    if (r.hasOwner && r.owner.get() == &owner) {
      _pool.EndAt(index);
      ++cancelled;
    }
  }
  return cancelled;
}

int TweenRunner::CancelTag(std::string_view tag) {
  int cancelled = 0;
  for (uint32_t index : _pool.running()) {
    if (_pool.IsRunningAt(index) && _pool.At(index).tag == tag) {
      _pool.EndAt(index);
      ++cancelled;
    }
  }
  return cancelled;
}

void TweenRunner::Step() {
  const double scaled = _time.preciseDeltaTime();
  const double unscaled = _time.preciseUnscaledDeltaTime();
  _pool.StepRunning(_time.frameCount(), [&](uint32_t index, Record& r) {
    // The delay is counted on the same clock as the motion, so a pause also holds the delay of a
    // tween on scaled time.
    r.elapsed += r.unscaled ? unscaled : scaled;
    const double local = r.elapsed - r.delay;
    if (local < -kTimeEpsilon) return;

    int pass = 0;
    double progress = 1;
    bool finished;
    if (r.duration <= 0) {
      finished = true;  // an instant tween has nothing to loop
      pass = r.loops > 0 ? r.loops - 1 : 0;
    } else {
      // The end is tested over all passes together: 3 passes of 0.5 s end at 1.5, and a sum of
      // 1.4999999999999998 is within the margin. Progress then stays exactly 1.
      finished = r.loops >= 0 && local + kTimeEpsilon >= r.duration * r.loops;
      if (finished) {
        pass = r.loops - 1;
      } else {
        // With a duration of 0.5 and 1.2 s gone, this is pass 2 at progress 0.4. The clamp to 0
        // matters when the margin let a tween begin a hair early: floor would otherwise give pass
        // -1.
        pass = static_cast<int>(std::floor(std::max(local, 0.0) / r.duration));
        progress = (std::max(local, 0.0) - pass * r.duration) / r.duration;
      }
    }
    // Odd passes run backwards, so 0.4 becomes 0.6. A tween of two passes finishes on pass 1 with
    // progress 0, back at its start.
    if (r.pingPong && pass % 2 == 1) progress = 1 - progress;

    const bool first = !r.begun;
    r.begun = true;
    r.apply(Evaluate(r.ease, static_cast<float>(progress)), first);
    // The update may have cancelled this very tween.
    if (!finished || !_pool.IsRunningAt(index)) return;
    // The record is ended first and its action moved to a local, so the action runs outside the
    // record and may start or cancel tweens.
    _pool.EndAt(index);
    auto done = std::move(_pool.At(index).onComplete);
    if (done) done();
  });
}

}  // namespace reelhall::platform
