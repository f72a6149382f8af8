/*
 * Checks timed step sequences and the event type by running a headless engine on virtual time.
 * Steps made by Note append their name and the time they ran to a journal, and most expectations
 * compare that whole journal, so order, timing and missing steps are checked together. Sequences
 * are started on the runner or through a node, and they make progress only when the harness runs
 * frames. The event tests need no engine and call their listeners directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

struct SequenceTest : ::testing::Test {
  // Ten frames per second makes each frame 0.1 s. The harness must be declared first, because the
  // references below are initialised from it.
  Harness harness{HeadlessOptions{10}};
  SequenceRunner& sequences = harness.engine().sequences();
  Node& owner = harness.scene().AddChild("Owner");
  std::vector<std::string> journal;
  // Notes the step with the virtual time it ran at.
  std::function<void()> Note(std::string step) {
    // Time is written in rounded tenths of a second, so 1.5 s becomes 15. Adding 0.5 before the
    // cast keeps a value such as 14.9999 from being cut to 14.
    return [this, step] { journal.push_back(step + "@" + std::to_string(static_cast<int>(harness.now() * 10 + 0.5))); };
  }
};

TEST_F(SequenceTest, LeftoverTimeCarriesIntoTheNextWait) {
  // 0.7 s frames: the first wait ends inside the third frame (2.1 s) with 0.6 s to spare, so
  // the second ends at 3.0 s and its step runs in the 3.5 s frame, not at 4.2 s.
  sequences.Start(&owner).Wait(1.5f).Then(Note("a")).Wait(1.5f).Then(Note("b"));
  for (int i = 0; i < 6; ++i) {
    harness.backend().AdvanceClock(0.7);
    // Raised above 0.7 so that the long frame is not shortened by the delta time limit.
    harness.engine().time().setMaximumDeltaTime(1.0f);
    harness.engine().RunFrame(0.7);
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"a@21", "b@35"}));
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsDelay) {
  sequences.DelayedCall(&owner, 1.5f, Note("call"));
  harness.advance(1.4);
  EXPECT_TRUE(journal.empty());
  harness.advance(0.1);
  harness.advance(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"call@15"}));
}

TEST_F(SequenceTest, RepeatingSequenceCyclesUntilCancelledByTag) {
  sequences.Start(&owner).Then(Note("show")).Wait(1.5f).Then(Note("hide")).Wait(0.5f).Repeat().SetTag("paylines");
  harness.advance(4.5);
  // The first step runs in the first frame, at 0.1 s, but the waits count from the start at 0:
  // hide at 1.5, the next cycle at 2.0, then 3.5 and 4.0.
  EXPECT_EQ(journal, (std::vector<std::string>{"show@1", "hide@15", "show@20", "hide@35", "show@40"}));
  EXPECT_EQ(sequences.CancelTag("paylines", &owner), 1);
  harness.advance(3);
  EXPECT_EQ(journal.size(), 5u);
}

TEST_F(SequenceTest, WaitUntilAndComputedWaitsHoldTheSequence) {
  bool ready = false;
  float moveTime = 0.4f;
  // The condition first holds in the 1.1 s frame, and that frame's whole 0.1 s counts towards the
  // computed 1.4 s wait. The last step therefore runs at 1.0 + 1.4 = 2.4 s, not 2.5 s.
  sequences.Start(&owner).WaitUntil([&] { return ready; }).Then(Note("ready")).WaitFor([&] { return moveTime + 1; }).Then(Note("evaluate"));
  harness.advance(1.0);
  EXPECT_TRUE(journal.empty());
  ready = true;
  harness.advance(2.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"ready@11", "evaluate@24"}));
}

TEST_F(SequenceTest, CancellingItselfFromAStepStopsEveryLaterStep) {
  SequenceId id;
  // The step reads id by reference. Steps first run in a later frame, so id has been assigned by
  // then.
  id = sequences.Start(&owner).Then(Note("first")).Then([&] { sequences.Cancel(id); }).Then(Note("never"));
  harness.advance(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first@1"}));
  EXPECT_FALSE(sequences.Cancel(id)) << "a stale id does nothing";
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequences) {
  sequences.DelayedCall(&owner, 1.0f, Note("late"));
  // The owner goes at 0.2 s, which ends this sequence before its next step and also the call due
  // at 1.0 s.
  sequences.Start(&owner).Wait(0.2f).Then([&] { owner.Destroy(); }).Then(Note("after destroy"));
  harness.advance(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(sequences.runningCount(), 0u);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheGameIsPaused) {
  harness.engine().time().setTimeScale(0);
  sequences.DelayedCall(&owner, 0.5f, Note("game"));
  sequences.Start(&owner).Wait(0.5f).Then(Note("popup")).SetUnscaledTime();
  harness.advance(1);
  // Virtual time still advances at time scale 0, so the unscaled step runs at 0.5 s while the
  // scaled call makes no progress.
  EXPECT_EQ(journal, (std::vector<std::string>{"popup@5"}));
}

TEST_F(SequenceTest, NodeDelayedCallWaitsOnALiveNodeAndRunsAtOnceOnADetachedOne) {
  const SequenceId waiting = Sequences(owner).DelayedCall(1.5f, Note("live"));
  Node detached("Detached");
  // Without a live tree there is no frame to wait for, so the call runs inside DelayedCall, before
  // the tag and the extra step are added, and the id is empty.
  const SequenceId ended = Sequences(detached).DelayedCall(1.5f, Note("detached")).SetTag("t").Then(Note("later"));
  EXPECT_TRUE(sequences.IsRunning(waiting));
  EXPECT_FALSE(ended);
  EXPECT_EQ(journal, (std::vector<std::string>{"detached@0"})) << "steps added to an ended sequence never run";
  harness.advance(1.4);
  EXPECT_EQ(journal.size(), 1u);
  harness.advance(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"detached@0", "live@15"}));
}

TEST_F(SequenceTest, NodeSequencesCancelOnlyTheNodesOwnAndNothingOutOfTheLiveTree) {
  Node& other = harness.scene().AddChild("Other");
  const SequenceId call = Sequences(owner).DelayedCall(1, Note("cancelled"));
  Sequences(owner).DelayedCall(1, Note("tagged")).SetTag("fade");
  Sequences(other).DelayedCall(1, Note("other")).SetTag("fade");
  Node detached("Detached");
  EXPECT_FALSE(Sequences(detached).Cancel(call));
  EXPECT_EQ(Sequences(detached).CancelTag("fade"), 0);
  EXPECT_TRUE(Sequences(owner).Cancel(call));
  // The tag is matched within the node's own sequences, so the other node's "fade" still runs at
  // 1.0 s.
  EXPECT_EQ(Sequences(owner).CancelTag("fade"), 1);
  harness.advance(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"other@10"}));
}

TEST(Event, ListenersMayUnsubscribeAndSubscribeDuringDispatch) {
  Event<int> changed;
  std::vector<std::string> heard;
  EventToken second;
  changed.Subscribe([&](int v) {
    heard.push_back("first " + std::to_string(v));
    // The second listener has not had its turn yet, so removing it here keeps it from hearing this
    // event.
    changed.Unsubscribe(second);
    changed.Subscribe([&](int w) { heard.push_back("late " + std::to_string(w)); });
  });
  second = changed.Subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
  changed.Invoke(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
  // The first listener and the newly added one remain; the new one was not called by the dispatch
  // that added it.
  EXPECT_EQ(changed.listenerCount(), 2u);
}

TEST(Event, OwnerDropsAllItsSubscriptionsAndListenersCanLeaveByResult) {
  Event<bool> freeGameChanged;
  int owned = 0, once = 0, other = 0;
  // Only the address matters: it is the key under which the subscriptions are grouped.
  const int owner = 0;
  freeGameChanged.Subscribe([&](bool) { ++owned; }, &owner);
  freeGameChanged.Subscribe([&](bool) { ++owned; }, &owner);
  freeGameChanged.Subscribe([&](bool) {
    ++once;
    return ListenerResult::Unsubscribe;
  });
  const EventToken token = freeGameChanged.Subscribe([&](bool) { ++other; });
  freeGameChanged.Invoke(true);
  freeGameChanged.UnsubscribeOwner(&owner);
  freeGameChanged.Invoke(false);
  // Two owned listeners heard the first event and none the second. The listener that returned
  // Unsubscribe heard one event, the plain one both.
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(other, 2);
  EXPECT_TRUE(freeGameChanged.Unsubscribe(token));
  EXPECT_FALSE(freeGameChanged.Unsubscribe(token));
  EXPECT_TRUE(freeGameChanged.empty());
}

}  // namespace
}  // namespace reelhall::platform
