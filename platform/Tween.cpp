#include "platform/Tween.h"

#include <cmath>
#include <functional>

#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/base/Log.h"

namespace reelhall::platform {
namespace {

// What an alpha tween drives: the node's canvas group, else its image or text label.
float AlphaOf(const Node& n) {
  if (auto* group = n.GetComponent<CanvasGroup>()) return group->alpha();
  if (auto* graphic = n.GetComponent<Graphic>()) return graphic->alpha();
  return 0;
}
void SetAlphaOf(Node& n, float alpha) {
  if (auto* group = n.GetComponent<CanvasGroup>()) {
    group->setAlpha(alpha);
  } else if (auto* graphic = n.GetComponent<Graphic>()) {
    graphic->setAlpha(alpha);
  }
}
void CheckAlphaTarget(const Node& n) {
  if (!n.GetComponent<CanvasGroup>() && !n.GetComponent<Graphic>()) {
    Log::Error("alpha tween on \"" + n.name() + "\", which has no canvas group, image or text");
  }
}

// What a colour tween drives: the node's image or text label.
Color ColorOf(const Node& n) {
  const auto* graphic = n.GetComponent<Graphic>();
  return graphic ? graphic->color() : Color{};
}
void SetColorOf(Node& n, Color color) {
  if (auto* graphic = n.GetComponent<Graphic>()) graphic->setColor(color);
}
void CheckColorTarget(const Node& n) {
  if (!n.GetComponent<Graphic>()) Log::Error("colour tween on \"" + n.name() + "\", which has no image or text");
}

}  // namespace

template <class Change>
Tween& Tween::Configure(Change&& change) {
  if (auto* r = _runner ? _runner->Find(_id) : nullptr) change(*r);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  return Configure([&](auto& r) { r.delay = seconds > 0 ? seconds : 0; });
}
Tween& Tween::SetEase(Ease ease) {
  return Configure([&](auto& r) { r.ease = ease; });
}
Tween& Tween::SetLoops(int count) {
  return Configure([&](auto& r) { r.loops = count < 0 ? -1 : (count == 0 ? 1 : count); });
}
Tween& Tween::SetPingPong(bool pingPong) {
  return Configure([&](auto& r) { r.pingPong = pingPong; });
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  return Configure([&](auto& r) { r.unscaled = unscaled; });
}
Tween& Tween::SetTag(std::string tag) {
  return Configure([&](auto& r) { r.tag = std::move(tag); });
}
Tween& Tween::OnComplete(std::function<void()> action) {
  if (!_runner) {
    if (action) action();
    return *this;
  }
  return Configure([&](auto& r) { r.onComplete = std::move(action); });
}

Tween TweenRunner::Start(Node* owner, float duration, Apply apply) {
  Record record;
  if (owner) {
    record.owner = owner->ref();
    record.hasOwner = true;
  }
  record.bornFrame = _time.frameCount();
  record.duration = duration > 0 ? duration : 0;
  record.apply = std::move(apply);
  return Tween(*this, _pool.Add(std::move(record)));
}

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
  return StartProperty(node, to, duration, std::mem_fn(&Node::localPosition), std::mem_fn(&Node::setLocalPosition));
}
Tween TweenRunner::MoveAnchored(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, std::mem_fn(&Node::anchoredPosition),
                       std::mem_fn(&Node::setAnchoredPosition));
}
Tween TweenRunner::Scale(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, std::mem_fn(&Node::localScale), std::mem_fn(&Node::setLocalScale));
}
Tween TweenRunner::Rotate(Node& node, float to, float duration) {
  return StartProperty(node, to, duration, std::mem_fn(&Node::localRotation), std::mem_fn(&Node::setLocalRotation));
}
Tween TweenRunner::Size(Node& node, Vec2 to, float duration) {
  return StartProperty(node, to, duration, std::mem_fn(&Node::size), std::mem_fn(&Node::setSize));
}
Tween TweenRunner::Alpha(Node& node, float to, float duration) {
  CheckAlphaTarget(node);
  return StartProperty(node, to, duration, AlphaOf, SetAlphaOf);
}
Tween TweenRunner::ColorTo(Node& node, Color to, float duration) {
  CheckColorTarget(node);
  return StartProperty(node, to, duration, ColorOf, SetColorOf);
}

bool TweenRunner::Cancel(TweenId id) { return _pool.End(id); }

int TweenRunner::CancelAll(const Node& owner) {
  int cancelled = 0;
  for (uint32_t index : _pool.running()) {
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
      finished = r.loops >= 0 && local + kTimeEpsilon >= r.duration * r.loops;
      if (finished) {
        pass = r.loops - 1;
      } else {
        pass = static_cast<int>(std::floor(std::max(local, 0.0) / r.duration));
        progress = (std::max(local, 0.0) - pass * r.duration) / r.duration;
      }
    }
    if (r.pingPong && pass % 2 == 1) progress = 1 - progress;

    const bool first = !r.begun;
    r.begun = true;
    r.apply(Evaluate(r.ease, static_cast<float>(progress)), first);
    // The update may have cancelled this very tween.
    if (!finished || !_pool.IsRunningAt(index)) return;
    _pool.EndAt(index);
    auto done = std::move(_pool.At(index).onComplete);
    if (done) done();
  });
}

NodeTweens::NodeTweens(Node& node) : _node(node), _runner(node.engine() ? &node.engine()->tweens() : nullptr) {}

NodeTweens Tweens(Node& node) { return NodeTweens(node); }

template <class T>
Tween NodeTweens::StartValue(T from, T to, float duration, std::function<void(T)> onUpdate) {
  if (_runner) return _runner->Value(&_node, from, to, duration, std::move(onUpdate));
  if (onUpdate) onUpdate(to);
  return Tween::Finished();
}

template <class T, class Set>
Tween NodeTweens::StartProperty(T to, Set set, Tween (TweenRunner::*start)(Node&, T, float), float duration) {
  if (_runner) return (_runner->*start)(_node, to, duration);
  set(_node, to);
  return Tween::Finished();
}

Tween NodeTweens::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return StartValue(from, to, duration, std::move(onUpdate));
}
Tween NodeTweens::Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate) {
  return StartValue(from, to, duration, std::move(onUpdate));
}
Tween NodeTweens::Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
  return StartValue(from, to, duration, std::move(onUpdate));
}
Tween NodeTweens::Move(Vec2 to, float duration) {
  return StartProperty(to, std::mem_fn(&Node::setLocalPosition), &TweenRunner::Move, duration);
}
Tween NodeTweens::MoveAnchored(Vec2 to, float duration) {
  return StartProperty(to, std::mem_fn(&Node::setAnchoredPosition), &TweenRunner::MoveAnchored, duration);
}
Tween NodeTweens::Scale(Vec2 to, float duration) {
  return StartProperty(to, std::mem_fn(&Node::setLocalScale), &TweenRunner::Scale, duration);
}
Tween NodeTweens::Rotate(float to, float duration) {
  return StartProperty(to, std::mem_fn(&Node::setLocalRotation), &TweenRunner::Rotate, duration);
}
Tween NodeTweens::Size(Vec2 to, float duration) {
  return StartProperty(to, std::mem_fn(&Node::setSize), &TweenRunner::Size, duration);
}
// The runner checks the target of the tweens it starts; the at-once form does it here.
Tween NodeTweens::Alpha(float to, float duration) {
  if (!_runner) CheckAlphaTarget(_node);
  return StartProperty(to, SetAlphaOf, &TweenRunner::Alpha, duration);
}
Tween NodeTweens::ColorTo(Color to, float duration) {
  if (!_runner) CheckColorTarget(_node);
  return StartProperty(to, SetColorOf, &TweenRunner::ColorTo, duration);
}

bool NodeTweens::Cancel(TweenId id) { return _runner && _runner->Cancel(id); }
int NodeTweens::CancelAll() { return _runner ? _runner->CancelAll(_node) : 0; }

}  // namespace reelhall::platform
