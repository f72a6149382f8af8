#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/Harness.h"

namespace reelhall::platform {
namespace {

TEST(EngineTest, UpdatersRunEveryFrameAndOneRemovedDuringAnUpdateStopsAtOnce) {
  Harness harness{HeadlessOptions{10}};
  Engine& engine = harness.engine();
  int early = 0;
  int late = 0;
  int added = 0;
  std::optional<EventToken> lateToken;
  engine.AddUpdater([&] {
    // On the third frame the first updater removes the second before its turn; one added
    // meanwhile waits for the next frame.
    if (++early == 3) {
      engine.RemoveUpdater(*lateToken);
      engine.AddUpdater([&] { ++added; });
    }
  });
  lateToken = engine.AddUpdater([&] { ++late; });
  harness.advanceFrames(5);
  EXPECT_EQ(early, 5);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(added, 2);
}

}  // namespace
}  // namespace reelhall::platform
