/*
 * Checks tweens, which move a value or a node property to a target over time, on a headless engine
 * with virtual time. Tests start tweens on the runner or through a node, advance the harness and
 * then look at the value, the completion callback and the id. One table lists the kinds of tween a
 * node can start and runs each on a live node, where it takes time, and on a detached node, where
 * the end comes at once. The easing curves are checked on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

// A harness at 10 frames per second keeps frame times round.
struct TweenTest : ::testing::Test {
  // Declared before the runner and the node, which are references taken from it.
  Harness harness{HeadlessOptions{10}};
  TweenRunner& tweens = harness.engine().tweens();
  Node& node = harness.scene().AddChild("Node");
};

TEST_F(TweenTest, ValueTweenEndsExactlyAfterDelayAndDuration) {
  std::vector<float> values;
  bool done = false;
  tweens.Value(&node, 0, 10, 1.0f, [&](float v) { values.push_back(v); }).SetDelay(0.5f).OnComplete([&] { done = true; });
  harness.advance(0.4);
  EXPECT_TRUE(values.empty()) << "nothing moves during the delay";
  harness.advance(1.0);
  EXPECT_FALSE(done);
  // 1.4 s have passed, of which 0.5 were delay, so the tween is 0.9 through and stands at 9.
  EXPECT_NEAR(values.back(), 9, 1e-4);
  harness.advance(0.1);
  EXPECT_TRUE(done);
  // Compared exactly: the last update must deliver the target itself, not a rounded interpolation.
  EXPECT_EQ(values.back(), 10);
}

TEST_F(TweenTest, UnevenFramesStillEndOnTheTargetAtTheRightFrame) {
  Vec2 last{};
  bool done = false;
  tweens.Value(&node, Vec2{0, 0}, Vec2{4, 8}, 1.0f, [&](Vec2 v) { last = v; }).OnComplete([&] { done = true; });
  // The steps add up to 0.76 s, so x should be 4 * 0.76 = 3.04 and the tween is still running.
  for (double dt : {0.13, 0.31, 0.32}) {
    harness.backend().AdvanceClock(dt);
    harness.engine().RunFrame(dt);
  }
  EXPECT_FALSE(done);
  EXPECT_NEAR(last.x, 4 * 0.76f, 1e-4);
  // This takes the total to 1.06 s. The overshoot of 0.06 must not carry the value past the
  // target.
  harness.engine().RunFrame(0.3);
  EXPECT_TRUE(done);
  EXPECT_EQ(last, (Vec2{4, 8}));
}

// One row: the number of passes, the time in seconds at which to look, and the value expected
// then. Passes last 1 s each, so the time also tells which pass is running.
struct PingPongCase {
  int loops;
  double at;
  float expected;
};

class PingPongTest : public TweenTest, public ::testing::WithParamInterface<PingPongCase> {};

TEST_P(PingPongTest, PassesAlternateDirectionAndEndAccordingToTheirCount) {
  const auto [loops, at, expected] = GetParam();
  // Starts outside the 0 to 1 range, so a tween that made no update cannot match an expected
  // value.
  float value = -1;
  bool done = false;
  tweens.Value(&node, 0, 1, 1.0f, [&](float v) { value = v; }).SetLoops(loops).SetPingPong().OnComplete([&] { done = true; });
  harness.advance(at);
  EXPECT_NEAR(value, expected, 1e-4);
  // With passes of 1 s a finite tween is done once the time reaches its loop count; a negative
  // count means endless.
  EXPECT_EQ(done, loops > 0 && at >= loops);
}

// In the last row ten whole passes have gone by at 10.3 s. The eleventh runs forward again, which
// gives 0.3 and not 0.7.
INSTANTIATE_TEST_SUITE_P(Loops, PingPongTest,
                         ::testing::Values(PingPongCase{2, 1.5, 0.5f},   // on the way back
                                           PingPongCase{2, 2.0, 0.0f},   // ends at the start
                                           PingPongCase{3, 3.0, 1.0f},   // odd count ends at the end
                                           PingPongCase{-1, 10.3, 0.3f}  // endless, never completes
                                           ));

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeButNotUnscaledTweens) {
  float game = 0, unscaled = 0;
  tweens.Value(&node, 0, 1, 1.0f, [&](float v) { game = v; });
  tweens.Value(&node, 0, 1, 1.0f, [&](float v) { unscaled = v; }).SetUnscaledTime();
  harness.engine().time().setTimeScale(0);
  harness.advance(0.5);
  EXPECT_EQ(game, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
  harness.engine().time().setTimeScale(1);
  harness.advance(0.5);
  // The 0.5 s spent at time scale 0 did not count, so the game tween is only halfway after 1 s of
  // harness time.
  EXPECT_NEAR(game, 0.5f, 1e-4);
}

TEST_F(TweenTest, CancellingAStaleOrReusedIdDoesNothing) {
  // A tween may have no update callback; here only its id is of interest.
  const TweenId finished = tweens.Value(&node, 0, 1, 0.1f, nullptr);
  harness.advance(0.2);
  EXPECT_FALSE(tweens.IsRunning(finished));
  float value = 0;
  const TweenId reused = tweens.Value(&node, 0, 1, 1.0f, [&](float v) { value = v; });
  EXPECT_EQ(reused.index, finished.index) << "the slot is reused";
  // Both ids name the same slot, so the index alone cannot tell them apart. If the old id were
  // accepted, it would stop the new tween.
  EXPECT_FALSE(tweens.Cancel(finished));
  harness.advance(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  EXPECT_TRUE(tweens.Cancel(reused));
  EXPECT_FALSE(tweens.Cancel(reused));
}

TEST_F(TweenTest, CancellingFromInsideCallbacksIsSafe) {
  int selfUpdates = 0, otherUpdates = 0;
  bool otherCompleted = false;
  TweenId self;
  // The callback reads self by reference. Its first call comes in a later frame, when the id has
  // been assigned.
  self = tweens.Value(&node, 0, 1, 1.0f, [&](float) {
    ++selfUpdates;
    tweens.Cancel(self);
  });
  TweenId other = tweens.Value(&node, 0, 1, 0.5f, [&](float) { ++otherUpdates; }).OnComplete([&] { otherCompleted = true; });
  // This 0.1 s tween completes in the first frame. It was started after the other one, which has
  // therefore had its update for that frame before it is cancelled.
  tweens.Value(&node, 0, 1, 0.1f, nullptr).OnComplete([&] {
    tweens.Cancel(other);
    tweens.Value(&node, 0, 1, 0.1f, nullptr);  // starting from a callback is fine too
  });
  harness.advance(1.0);
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_EQ(otherUpdates, 1) << "cancelled in the first frame, after its own update";
  EXPECT_FALSE(otherCompleted);
}

TEST_F(TweenTest, DestroyingTheNodeEndsItsTweensWithoutCompletion) {
  bool completed = false;
  int updates = 0;
  tweens.Move(node, {100, 0}, 1.0f).OnComplete([&] { completed = true; });
  tweens.Value(&node, 0, 1, 1.0f, [&](float) { ++updates; });
  harness.advance(0.2);
  node.Destroy();
  harness.advance(1.0);
  EXPECT_FALSE(completed);
  // Updates came at 0.1 and 0.2 s; after the node went there were no more.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST_F(TweenTest, NodeTweensStartFromThePropertyWhenTheyBegin) {
  node.setLocalPosition({10, 0});
  tweens.Move(node, {20, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::InOutSine);
  node.setLocalPosition({0, 0});  // moved during the delay: the tween starts from here
  tweens.Scale(node, {2, 2}, 0.5f);
  tweens.Rotate(node, 90, 0.5f);
  harness.advance(1.0);
  // At 1.0 s the move is 0.5 s into its run, and InOutSine is exactly halfway there. From 0 to 20
  // that is 10; had the start been read when the tween was created, it would be 15.
  EXPECT_NEAR(node.localPosition().x, 10, 1e-3);
  EXPECT_EQ(node.localScale(), (Vec2{2, 2}));
  EXPECT_EQ(node.localRotation(), 90);
  harness.advance(0.5);
  EXPECT_EQ(node.localPosition(), (Vec2{20, 0}));
}

TEST_F(TweenTest, CancelByNodeAndByTagStopOnlyTheirOwn) {
  Node& other = harness.scene().AddChild("Other");
  tweens.Value(&node, 0, 1, 1.0f, nullptr);
  tweens.Value(&node, 0, 1, 1.0f, nullptr).SetTag("fade");
  const TweenId kept = tweens.Value(&other, 0, 1, 1.0f, nullptr);
  const TweenId tagged = tweens.Value(&other, 0, 1, 1.0f, nullptr).SetTag("fade");
  // Cancelling by node takes tagged tweens too, so only the other node's "fade" is left for the
  // call by tag.
  EXPECT_EQ(tweens.CancelAll(node), 2);
  EXPECT_EQ(tweens.CancelTag("fade"), 1);
  EXPECT_TRUE(tweens.IsRunning(kept));
  EXPECT_FALSE(tweens.IsRunning(tagged));
}

// Each kind of tween through the node's entry point, with what it drives read back as numbers.
// The ends are exact in binary from the nodes' defaults, so live and at-once ends compare equal.
struct TweenEnd {
  // The Value rows write their latest value into the member of matching type. Rows that drive a
  // node property leave all three alone and are read from the node.
  float number = 0;
  Vec2 pair;
  Color colour;
};

// Start launches the tween and returns it, so that the test can still chain a delay or a
// completion callback. Read turns the result into plain floats, whether it came from the node or
// the TweenEnd, so one comparison with end serves all rows.
struct TweenKindCase {
  const char* kind;
  std::function<Tween(NodeTweens, TweenEnd&)> start;
  std::function<std::vector<float>(const Node&, const TweenEnd&)> read;
  std::vector<float> end;
};

// GoogleTest finds this by argument lookup and uses it to show a row by its kind when a test
// fails.
void PrintTo(const TweenKindCase& c, std::ostream* out) { *out << c.kind; }

// Shared by the table and the live test, which looks halfway at 0.25 s and again at the end.
constexpr float kKindSeconds = 0.5f;

std::vector<float> Floats(Vec2 v) { return {v.x, v.y}; }
std::vector<float> Floats(Color c) { return {c.r, c.g, c.b, c.a}; }
// The node must already have an Image, since the pointer is dereferenced unchecked; the fixture
// adds one to both nodes.
const Image& ImageOf(const Node& n) { return *n.GetComponent<Image>(); }

// A row's end must differ from the value it starts at, or the halfway check in the live test
// fails. The callbacks keep a reference to the TweenEnd, which must outlive the tween.
const TweenKindCase kTweenKinds[] = {
    {"Value float",
     [](NodeTweens t, TweenEnd& e) { return t.Value(0, 7.5f, kKindSeconds, [&e](float v) { e.number = v; }); },
     [](const Node&, const TweenEnd& e) { return std::vector<float>{e.number}; }, {7.5f}},
    {"Value Vec2",
     [](NodeTweens t, TweenEnd& e) { return t.Value(Vec2{}, Vec2{3, -4}, kKindSeconds, [&e](Vec2 v) { e.pair = v; }); },
     [](const Node&, const TweenEnd& e) { return Floats(e.pair); }, {3, -4}},
    {"Value Color",
     [](NodeTweens t, TweenEnd& e) {
       return t.Value(Color{}, Color{0.5f, 0.25f, 1, 1}, kKindSeconds, [&e](Color v) { e.colour = v; });
     },
     [](const Node&, const TweenEnd& e) { return Floats(e.colour); }, {0.5f, 0.25f, 1, 1}},
    {"Move", [](NodeTweens t, TweenEnd&) { return t.Move({30, -20}, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return Floats(n.localPosition()); }, {30, -20}},
    {"MoveAnchored", [](NodeTweens t, TweenEnd&) { return t.MoveAnchored({12, 8}, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return Floats(n.anchoredPosition()); }, {12, 8}},
    {"Scale", [](NodeTweens t, TweenEnd&) { return t.Scale({2, 0.5f}, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return Floats(n.localScale()); }, {2, 0.5f}},
    {"Rotate", [](NodeTweens t, TweenEnd&) { return t.Rotate(90, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return std::vector<float>{n.localRotation()}; }, {90}},
    {"Size", [](NodeTweens t, TweenEnd&) { return t.Size({40, 60}, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return Floats(n.size()); }, {40, 60}},
    {"Alpha", [](NodeTweens t, TweenEnd&) { return t.Alpha(0.25f, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return std::vector<float>{ImageOf(n).alpha()}; }, {0.25f}},
    {"ColorTo", [](NodeTweens t, TweenEnd&) { return t.ColorTo({0.5f, 0.25f, 0, 1}, kKindSeconds); },
     [](const Node& n, const TweenEnd&) { return Floats(ImageOf(n).color()); }, {0.5f, 0.25f, 0, 1}},
};

// One node in the live tree and one that never joined it, both with an image to fade and tint.
class NodeTweensTest : public TweenTest, public ::testing::WithParamInterface<TweenKindCase> {
 protected:
  // The Image is what Alpha and ColorTo work on. The detached node is declared further down but is
  // constructed before this body runs.
  NodeTweensTest() {
    node.AddComponent<Image>();
    detached.AddComponent<Image>();
  }
  Node detached{"Detached"};
  TweenEnd reached;
  int completions = 0;
};

TEST_P(NodeTweensTest, OnALiveNodeTheTweenRunsToItsEndAndCompletesOnce) {
  const TweenKindCase& c = GetParam();
  const TweenId id = c.start(Tweens(node), reached).OnComplete([&] { ++completions; });
  EXPECT_TRUE(tweens.IsRunning(id));
  harness.advance(kKindSeconds / 2);
  // Only inequality is checked here, since the value halfway differs from kind to kind.
  EXPECT_NE(c.read(node, reached), c.end);
  EXPECT_EQ(completions, 0);
  harness.advance(kKindSeconds / 2);
  EXPECT_EQ(c.read(node, reached), c.end);
  EXPECT_EQ(completions, 1);
  // Time after the end must not trigger the completion callback again.
  harness.advance(1);
  EXPECT_EQ(completions, 1);
}

TEST_P(NodeTweensTest, OnADetachedNodeTheEndValueAndCompletionComeAtOnceWithAnEmptyId) {
  const TweenKindCase& c = GetParam();
  // The end value is applied when the tween is started, so the delay and the overshooting ease no
  // longer have an effect. The completion callback runs as soon as it is attached, with no frame
  // in between.
  const TweenId id = c.start(Tweens(detached), reached).SetDelay(1).SetEase(Ease::OutBack).OnComplete([&] {
    ++completions;
  });
  EXPECT_FALSE(id);
  EXPECT_EQ(c.read(detached, reached), c.end);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.runningCount(), 0u) << "nothing is left for the live runner";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeTweensTest, ::testing::ValuesIn(kTweenKinds),
                         [](const auto& info) {
                           std::string name = info.param.kind;
                           // Test names may not contain spaces, so "Value Vec2" becomes ValueVec2.
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(TweenTest, NodeTweensCancelOnlyTheNodesOwnAndNothingOutOfTheLiveTree) {
  Node& other = harness.scene().AddChild("Other");
  const Vec2 start = node.localPosition();
  bool completed = false;
  const TweenId moving = Tweens(node).Move({10, 0}, 1.0f).OnComplete([&] { completed = true; });
  Tweens(node).Scale({2, 2}, 1.0f);
  const TweenId kept = Tweens(other).Move({10, 0}, 1.0f);
  Node detached("Detached");
  // A valid id is not enough: the tween belongs to another node, so it is refused and keeps
  // running.
  EXPECT_FALSE(Tweens(detached).Cancel(moving));
  EXPECT_EQ(Tweens(detached).CancelAll(), 0);
  EXPECT_TRUE(Tweens(node).Cancel(moving));
  // The move is already cancelled, which leaves only the scale to count.
  EXPECT_EQ(Tweens(node).CancelAll(), 1);
  EXPECT_TRUE(tweens.IsRunning(kept));
  harness.advance(1.5);
  EXPECT_FALSE(completed);
  // No frame ran before the cancel, so the node is still where it began, and the scale below
  // likewise.
  EXPECT_EQ(node.localPosition(), start);
  EXPECT_EQ(node.localScale(), (Vec2{1, 1}));
  EXPECT_EQ(other.localPosition(), (Vec2{10, 0}));
}

TEST(Easing, CurvesStartAtZeroEndAtOneAndBackOvershoots) {
  // Walks the curves by number from 0 up to InOutBounce. A curve placed after that one in the enum
  // would not be covered.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
  }
  // The Back curves leave the 0 to 1 range on purpose, so callers cannot rely on eased values
  // staying inside it.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  // 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
}

}  // namespace
}  // namespace reelhall::platform
