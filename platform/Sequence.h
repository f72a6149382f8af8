#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handles.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace reelhall::platform {

struct SequenceKind;
using SequenceId = Id<SequenceKind>;
class SequenceRunner;

// A started timed sequence, built fluently right after its start:
//   sequences.Start(node).Then(showFirst).Wait(1.5f).Then(hide).Wait(0.5f).Repeat();
// Steps run in order; calls take no time. Time left over when a wait ends carries into the
// next step, so waits add up exactly however the frames fall. Time counts from the frame after
// the start (a sequence started during a frame does not see that frame's time).
class Sequence {
 public:
  Sequence(SequenceRunner& runner, SequenceId id) : _runner(&runner), _id(id) {}
  // A sequence that ended as it started (its node is out of any live tree): the id is empty
  // and steps added to it never run.
  static Sequence Ended() { return Sequence(); }
  SequenceId id() const { return _id; }
  operator SequenceId() const { return _id; }

  Sequence& Wait(float seconds);
  // A wait whose length is decided when the sequence reaches it.
  Sequence& WaitFor(std::function<float()> seconds);
  // Holds until the condition is true (checked each frame).
  Sequence& WaitUntil(std::function<bool()> done);
  Sequence& Then(std::function<void()> step);
  // Starts again from the first step, endlessly (until cancelled).
  Sequence& Repeat();
  Sequence& SetUnscaledTime(bool unscaled = true);
  Sequence& SetTag(std::string tag);

 private:
  Sequence() = default;
  // Calls `change` with the sequence's record while the sequence runs.
  template <class Change>
  Sequence& Configure(Change&& change);

  SequenceRunner* _runner = nullptr;  // null for an ended sequence
  SequenceId _id;
};

// Runs the timed sequences and delayed calls of an engine. A sequence belongs to a node (or to
// a component, meaning its node) and ends silently once the node is gone.
class SequenceRunner {
 public:
  explicit SequenceRunner(const Time& time) : _time(time) {}

  Sequence Start(Node* owner);
  Sequence Start(Component& owner) { return Start(&owner.node()); }
  // Runs `action` once after `seconds` of game time.
  Sequence DelayedCall(Node* owner, float seconds, std::function<void()> action);

  // No later step of a cancelled sequence runs. False for ended, cancelled or reused ids.
  bool Cancel(SequenceId id);
  int CancelAll(const Node& owner);
  // Every running sequence with the tag (of one owner when given).
  int CancelTag(std::string_view tag, const Node* owner = nullptr);
  bool IsRunning(SequenceId id) { return _pool.Find(id) != nullptr; }
  size_t runningCount() const { return _pool.runningCount(); }

  void Step();

 private:
  friend class Sequence;
  struct StepItem {
    enum class Kind { Wait, WaitFor, WaitUntil, Call, Repeat };
    Kind kind;
    double seconds = 0;
    std::function<float()> length{};
    std::function<bool()> until{};
    std::function<void()> call{};
  };
  struct Record {
    NodeRef owner;
    bool hasOwner = false;
    std::string tag;
    bool unscaled = false;
    FrameNumber bornFrame = 0;
    std::vector<StepItem> steps;
    size_t next = 0;
    bool waiting = false;  // the current wait has begun and `remaining` holds what is left
    double remaining = 0;
    double budget = 0;     // time of this frame not yet spent by steps
  };

  Record* Find(SequenceId id) { return _pool.Find(id); }
  void Advance(uint32_t index, double dt);

  const Time& _time;
  GenerationalPool<SequenceKind, Record> _pool;
};

// The timed calls of one node, for code that schedules on a node whether or not it is in a
// live tree:
//   platform::Sequences(node()).DelayedCall(2.5f, close).SetTag("Close");
// In a live tree each call goes to the engine's runner, the node owning what it starts. Out of
// one no frame would ever come, so a delayed call runs its action at once and returns an ended
// sequence (empty id). Liveness is read when the facade is made: make one where it is used.
class NodeSequences {
 public:
  Sequence DelayedCall(float seconds, std::function<void()> action);

  // Out of a live tree there is no runner, so nothing to cancel (false, 0).
  bool Cancel(SequenceId id);
  // The node's own sequences with the tag.
  int CancelTag(std::string_view tag);

 private:
  friend NodeSequences Sequences(Node& node);
  explicit NodeSequences(Node& node);

  Node& _node;
  SequenceRunner* _runner;  // the live tree's, or null
};

// The entry point for timing calls on a node: its engine's sequences, or the at-once form out
// of a live tree.
NodeSequences Sequences(Node& node);

}  // namespace reelhall::platform
