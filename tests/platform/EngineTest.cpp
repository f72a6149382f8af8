#include <gtest/gtest.h>

#include <functional>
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

// Run() on the virtual clock: every frame after the first lasts one frame of the target rate,
// and the loop ends after the frame in which it is told to stop, however it is told.
TEST(EngineTest, RunPacesFramesAtTheTargetRateUntilTheCheckAQuitOrAQuitEventStopsIt) {
  struct Case {
    const char* stop;
    std::optional<int> checkStopsAfter;  // the after-frame check says stop after this frame
    std::optional<int> quitsIn;          // an updater calls Quit() in this frame
    bool quitEvent;                      // the backend reports a quit before the first frame
    int expectedFrames;
  };
  for (const Case& c : {Case{"the after-frame check", 4, std::nullopt, false, 4},
                        Case{"Quit() while the check goes on", 100, 3, false, 3},
                        Case{"Quit() without a check", std::nullopt, 5, false, 5},
                        Case{"a quit event", std::nullopt, std::nullopt, true, 1}}) {
    Harness harness;
    Engine& engine = harness.engine();
    engine.time().setTargetFrameRate(30);
    engine.AddUpdater([&] {
      if (c.quitsIn && engine.time().frameCount() == *c.quitsIn) engine.Quit();
    });
    if (c.quitEvent) {
      InputEvent quit;
      quit.kind = InputEvent::Kind::Quit;
      harness.backend().Push(quit);
    }
    std::function<bool()> check;
    if (c.checkStopsAfter) check = [&] { return engine.time().frameCount() < *c.checkStopsAfter; };
    engine.Run(check);
    EXPECT_EQ(engine.time().frameCount(), c.expectedFrames) << c.stop;
    EXPECT_NEAR(engine.time().unscaledTime(), (c.expectedFrames - 1) / 30.0, 1e-9) << c.stop;
  }
}

}  // namespace
}  // namespace reelhall::platform
