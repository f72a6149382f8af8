/*
 * Runs timed step lists against the frame clock. The fluent calls append steps to a pooled record
 * looked up by id, so a step added after the sequence ended is dropped. Once per frame Step hands
 * each record the pool selects its scaled or unscaled delta, and Advance spends that time on steps
 * until a wait holds, the list runs out or the sequence is stopped from inside a callback.
 */
#include "platform/Sequence.h"

namespace reelhall::platform {

Sequence& Sequence::Wait(float seconds) {
  // A negative length, or NaN, becomes 0, so the wait ends as soon as it is reached.
  _runner->Add(_id, {.kind = SequenceRunner::StepItem::Kind::Wait, .seconds = seconds > 0 ? seconds : 0});
  return *this;
}
Sequence& Sequence::WaitFor(std::function<float()> seconds) {
  _runner->Add(_id, {.kind = SequenceRunner::StepItem::Kind::WaitFor, .length = std::move(seconds)});
  return *this;
}
Sequence& Sequence::WaitUntil(std::function<bool()> done) {
  _runner->Add(_id, {.kind = SequenceRunner::StepItem::Kind::WaitUntil, .until = std::move(done)});
  return *this;
}
Sequence& Sequence::Then(std::function<void()> step) {
  _runner->Add(_id, {.kind = SequenceRunner::StepItem::Kind::Call, .call = std::move(step)});
  return *this;
}
Sequence& Sequence::Repeat() {
  _runner->Add(_id, {.kind = SequenceRunner::StepItem::Kind::Repeat});
  return *this;
}
Sequence& Sequence::SetUnscaledTime(bool unscaled) {
  if (auto* r = _runner->Find(_id)) r->unscaled = unscaled;
  return *this;
}
Sequence& Sequence::SetTag(std::string tag) {
  if (auto* r = _runner->Find(_id)) r->tag = std::move(tag);
  return *this;
}

Sequence SequenceRunner::Start(Node* owner) {
  Record record;
  // hasOwner tells a sequence started without a node from one whose node is gone; only the latter
  // stops.
  if (owner) {
    record.owner = owner->ref();
    record.hasOwner = true;
  }
  record.bornFrame = _time.frameCount();
  return Sequence(*this, _pool.Add(std::move(record)));
}

Sequence SequenceRunner::DelayedCall(Node* owner, float seconds, std::function<void()> action) {
  return Start(owner).Wait(seconds).Then(std::move(action));
}

void SequenceRunner::Add(SequenceId id, StepItem item) {
  if (auto* r = Find(id)) r->steps.push_back(std::move(item));
}

bool SequenceRunner::Cancel(SequenceId id) { return _pool.End(id); }

int SequenceRunner::CancelAll(const Node& owner) {
  int cancelled = 0;
  for (uint32_t index : _pool.running()) {
    if (_pool.IsRunningAt(index) && _pool.At(index).hasOwner && _pool.At(index).owner.get() == &owner) {
      _pool.EndAt(index);
      ++cancelled;
    }
  }
  return cancelled;
}

int SequenceRunner::CancelTag(std::string_view tag, const Node* owner) {
  int cancelled = 0;
  for (uint32_t index : _pool.running()) {
    if (!_pool.IsRunningAt(index)) continue;
    const Record& r = _pool.At(index);
    // Without an owner the tag alone decides; with one, ownerless sequences never match.
    if (r.tag == tag && (!owner || (r.hasOwner && r.owner.get() == owner))) {
      _pool.EndAt(index);
      ++cancelled;
    }
  }
  return cancelled;
}

void SequenceRunner::Step() {
  _pool.StepRunning(_time.frameCount(), [this](uint32_t index, Record& r) {
    Advance(index, r.unscaled ? _time.preciseUnscaledDeltaTime() : _time.preciseDeltaTime());
  });
}

void SequenceRunner::Advance(uint32_t index, double dt) {
  using Kind = StepItem::Kind;
  Record* r = &_pool.At(index);
  r->budget += dt;
  bool timeSpentSinceRepeat = false;
  // Needed after each callback, which may cancel this sequence or destroy its owner.
  auto stillRunning = [&] { return _pool.IsRunningAt(index) && (!r->hasOwner || r->owner.alive()); };
  while (true) {
    // A sequence that still has no steps at its first advance ends here too.
    if (r->next >= r->steps.size()) {
      _pool.EndAt(index);
      return;
    }
    StepItem& step = r->steps[r->next];
    switch (step.kind) {
      case Kind::Call: {
        ++r->next;
        // A copy: the step may add steps to its own sequence, moving the list.
        auto call = step.call;
        if (call) call();
        if (!stillRunning()) return;
        break;
      }
      case Kind::Wait:
      case Kind::WaitFor: {
        if (!r->waiting) {
          r->remaining = step.kind == Kind::Wait ? step.seconds : (step.length ? step.length() : 0.0);
          r->waiting = true;
          if (!stillRunning()) return;
        }
        // With Wait(0.5) and frames of 0.3, the first leaves 0.2 to wait and the second ends the
        // wait, passing 0.1 on. The epsilon lets a wait end despite rounding, and max then keeps
        // the budget from going below 0.
        if (r->budget + kTimeEpsilon >= r->remaining) {
          r->budget = std::max(0.0, r->budget - r->remaining);
          r->waiting = false;
          timeSpentSinceRepeat |= r->remaining > 0;
          ++r->next;
        } else {
          r->remaining -= r->budget;
          r->budget = 0;
          return;
        }
        break;
      }
      case Kind::WaitUntil: {
        auto until = step.until;
        // A missing condition counts as met.
        const bool done = !until || until();
        if (!stillRunning()) return;
        if (!done) {
          r->budget = 0;  // the time spent holding is not carried on
          return;
        }
        ++r->next;
        break;
      }
      case Kind::Repeat:
        r->next = 0;
        // A cycle without any time in it would spin forever inside one frame.
        if (!timeSpentSinceRepeat) {
          r->budget = 0;
          return;
        }
        // Each cycle must spend time of its own. With Wait(0.1).Repeat() and a frame of 0.25, two
        // cycles finish and the third begins with 0.05 spent.
        timeSpentSinceRepeat = false;
        break;
    }
  }
}

}  // namespace reelhall::platform
