#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Ease.h"
#include "platform/Handles.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace reelhall::platform {

struct TweenKind;
using TweenId = Id<TweenKind>;
class TweenRunner;

// A started tween, configured fluently right after its start (it first moves in the next tween
// step of the frame loop):
//   tweens.Move(node, {0, 40}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete(done);
// Setters on an ended or cancelled tween do nothing.
class Tween {
 public:
  Tween(TweenRunner& runner, TweenId id) : _runner(&runner), _id(id) {}
  // A tween that ended as it started, its end value already applied (its node is out of any
  // live tree): the id is empty, setters do nothing and a completion action runs at once.
  static Tween Finished() { return Tween(); }
  TweenId id() const { return _id; }
  operator TweenId() const { return _id; }

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Number of passes; -1 repeats endlessly. With ping-pong every other pass runs backwards, so
  // an even count ends where the tween started.
  Tween& SetLoops(int count);
  Tween& SetPingPong(bool pingPong = true);
  // Runs on unscaled time: keeps moving while the game's time scale is 0.
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetTag(std::string tag);
  Tween& OnComplete(std::function<void()> action);

 private:
  Tween() = default;
  // Calls `change` with the tween's record while the tween runs.
  template <class Change>
  Tween& Configure(Change&& change);

  TweenRunner* _runner = nullptr;  // null for a finished tween
  TweenId _id;
};

// Runs every tween of an engine. A tween belongs to a node (its owner, or the node it moves);
// it holds a weak handle and ends silently, without its completion action, once that node is
// gone. Completion actions run inside Step, after the tween's final value was applied; they may
// start and cancel tweens freely (new tweens first move in the next step).
class TweenRunner {
 public:
  explicit TweenRunner(const Time& time) : _time(time) {}

  Tween Value(Node* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  Tween Value(Node* owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);
  Tween Value(Node* owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate);
  // The node tweens read their start value when they begin (after the delay).
  Tween Move(Node& node, Vec2 toLocalPosition, float duration);
  Tween MoveAnchored(Node& node, Vec2 toAnchoredPosition, float duration);
  Tween Scale(Node& node, Vec2 toScale, float duration);
  Tween Rotate(Node& node, float toDegrees, float duration);
  Tween Size(Node& node, Vec2 toSize, float duration);
  // The alpha of the node's canvas group, else of its image, else of its text label.
  Tween Alpha(Node& node, float toAlpha, float duration);
  // The colour of the node's image, else of its text label.
  Tween ColorTo(Node& node, Color toColor, float duration);

  // Cancelling never runs the completion action. False for ended, cancelled or reused ids.
  bool Cancel(TweenId id);
  // Every tween owned by the node; returns how many were running.
  int CancelAll(const Node& owner);
  int CancelTag(std::string_view tag);
  bool IsRunning(TweenId id) { return _pool.Find(id) != nullptr; }
  size_t runningCount() const { return _pool.runningCount(); }

  // Advances every tween by this frame's time (the engine calls it once per frame).
  void Step();

 private:
  friend class Tween;
  // The eased progress goes to `apply`; `first` is true on the tween's first step.
  using Apply = std::function<void(float eased, bool first)>;
  struct Record {
    NodeRef owner;
    bool hasOwner = false;
    std::string tag;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    bool pingPong = false;
    bool unscaled = false;
    FrameNumber bornFrame = 0;
    double elapsed = 0;
    bool begun = false;
    Apply apply;
    std::function<void()> onComplete;
  };

  Tween Start(Node* owner, float duration, Apply apply);
  Record* Find(TweenId id) { return _pool.Find(id); }
  // A tween of one node property: reads it when the tween begins, then writes the blend of that
  // start and `to`. The runner only calls it while the node is alive.
  template <class T, class Get, class Set>
  Tween StartProperty(Node& node, T to, float duration, Get get, Set set) {
    Node* n = &node;
    return Start(n, duration, [n, to, get, set, from = T{}](float e, bool first) mutable {
      if (first) from = get(*n);
      set(*n, Lerp(from, to, e));
    });
  }

  const Time& _time;
  GenerationalPool<TweenKind, Record> _pool;
};

// The tweens of one node, for code that animates a node whether or not it is in a live tree:
//   platform::Tweens(label.node()).Value(0, 1500, 1.0f, show).SetUnscaledTime().OnComplete(done);
// In a live tree each call starts the runner's tween of the same name on the node (the node
// owns it). Out of one nothing would ever step a tween, so the call applies the end value `to`
// at once (through `onUpdate` for a value) and returns a finished tween: its id is empty and
// its completion runs as soon as it is given. Delay, easing, loops and ping-pong do not apply:
// an endless tween has no end value to jump to, so start one only on a live node. Liveness is
// read when the facade is made: make one where it is used.
class NodeTweens {
 public:
  Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
  Tween Value(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> onUpdate);
  Tween Value(Color from, Color to, float duration, std::function<void(Color)> onUpdate);
  Tween Move(Vec2 toLocalPosition, float duration);
  Tween MoveAnchored(Vec2 toAnchoredPosition, float duration);
  Tween Scale(Vec2 toScale, float duration);
  Tween Rotate(float toDegrees, float duration);
  Tween Size(Vec2 toSize, float duration);
  Tween Alpha(float toAlpha, float duration);
  Tween ColorTo(Color toColor, float duration);

  // Out of a live tree there is no runner, so nothing to cancel (false, 0).
  bool Cancel(TweenId id);
  int CancelAll();

 private:
  friend NodeTweens Tweens(Node& node);
  explicit NodeTweens(Node& node);
  template <class T>
  Tween StartValue(T from, T to, float duration, std::function<void(T)> onUpdate);
  template <class T, class Set>
  Tween StartProperty(T to, Set set, Tween (TweenRunner::*start)(Node&, T, float), float duration);

  Node& _node;
  TweenRunner* _runner;  // the live tree's, or null
};

// The entry point for animating a node: its engine's tweens, or the at-once form out of a live
// tree.
NodeTweens Tweens(Node& node);

}  // namespace reelhall::platform
