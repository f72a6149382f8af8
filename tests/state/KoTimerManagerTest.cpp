/*
 * Runs KoTimerManager frame by frame against a real profile and a clock set by hand. Creating or
 * destroying a timer only asks for the change; the next Update carries it out, saves it through
 * the profile and tells the subscribers how much time is left. A timer runs while it has
 * subscribers, and reports its stop on the first Update at or after its end. Restart drops both
 * objects and builds them again from the file, which shows what survives a closed game.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "state/KoTimerManager.h"

namespace reelhall {
namespace {

// A lobby component's view of a timer: what it was told, in order.
struct TimerWatcher : IKoTimer {
  // Seconds still to go at each tick, so one minute before the end gives 60.
  std::vector<double> ticks;
  std::vector<double> stops;
  // Optional hook that lets a test call the manager from inside the stop callback.
  std::function<void(KoTimer&)> onStop;
  void TimerTick(KoTimer&, double seconds) override { ticks.push_back(seconds); }
  void TimerStop(KoTimer& timer, double seconds) override {
    stops.push_back(seconds);
    // Calling an empty std::function would throw, so watchers without a hook skip it.
    if (onStop) onStop(timer);
  }
};

class TimerTest : public testing::ProfileFixture {
 protected:
  // The profile is started first, because the manager reads its saved timers from it and writes
  // changes back to it.
  TimerTest() : settings(StartProfile()), manager(std::make_unique<KoTimerManager>()) { EXPECT_TRUE(manager->Awake()); }

  // Quits and starts the game again: a new profile and registry from the file.
  void Restart() {
    manager.reset();
    // The old profile must be gone before StartProfile runs. Assigning over it would wake the new
    // one while the old is still the instance, and Awake would return false. The manager above is
    // dropped early for the same reason.
    settings.reset();
    settings = StartProfile();
    manager = std::make_unique<KoTimerManager>();
    EXPECT_TRUE(manager->Awake());
  }

  // Declared before the manager, so it is built first and destroyed last.
  std::unique_ptr<KoGameSettings> settings;
  std::unique_ptr<KoTimerManager> manager;
};

TEST_F(TimerTest, ANewTimerIsVisibleAndSavedFromTheNextFrame) {
  std::vector<std::string> created;
  manager->TimerCreatedEvent.Subscribe([&](KoTimer&, const std::string& key) { created.push_back(key); });
  const auto wheel = manager->CreateWheelTimer(24);
  ASSERT_TRUE(wheel);
  // The caller already holds the timer, but until the next Update the manager does not list it and
  // the file does not contain it.
  EXPECT_FALSE(manager->GetWheelTimer());
  EXPECT_FALSE(OnDisk().timers.Contains("wheel"));
  manager->Update();
  EXPECT_EQ(manager->GetWheelTimer(), wheel);
  ASSERT_TRUE(OnDisk().timers.Contains("wheel"));
  EXPECT_EQ(OnDisk().timers.Get("wheel")->time, TimeSpan::FromHours(24));
  EXPECT_EQ(created, (std::vector<std::string>{"wheel"}));
  EXPECT_FALSE(manager->CreateWheelTimer(24));  // the key is taken
}

// The check for a taken key looks at registered timers, so both calls succeed within one frame.
// Update then registers the first and drops the second without a save.
TEST_F(TimerTest, OnlyTheFirstOfTwoSameFrameTimersIsKept) {
  const auto first = manager->CreatePresentTimer(30);
  const auto second = manager->CreatePresentTimer(30);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  storage.writes = 0;
  manager->Update();
  EXPECT_EQ(manager->GetPresentTimer(), first);
  EXPECT_EQ(storage.writes, 1);
}

TEST_F(TimerTest, AnExpiredTimerStopsOnTheFirstTickAndIsRemovedTheFrameAfter) {
  clock.Set(DateTime::Local(2024, 3, 1, 10, 0, 0));
  manager->CreateWheelTimer(24);
  manager->Update();
  Restart();  // the app is closed ...
  // The 24 hours ended at 10:00, so the timer is an hour overdue when it is loaded.
  clock.Set(DateTime::Local(2024, 3, 2, 11, 0, 0));  // ... until 11:00 the next day

  TimerWatcher watcher;
  // Asks for removal while Update is still running; the timer therefore stays registered and saved
  // until the next Update.
  watcher.onStop = [&](KoTimer& timer) { manager->DestroyTimer(manager->TimerForKey(timer.key)); };
  ASSERT_TRUE(manager->SubsricbeToWheelTimer(&watcher));
  manager->Update();
  // An overdue timer reports 0 seconds, not a negative rest, and skips the tick.
  EXPECT_EQ(watcher.stops, (std::vector<double>{0.0}));
  EXPECT_TRUE(watcher.ticks.empty());
  EXPECT_FALSE(manager->GetWheelTimer()->running());
  EXPECT_TRUE(OnDisk().timers.Contains("wheel"));
  manager->Update();
  EXPECT_FALSE(manager->GetWheelTimer());
  EXPECT_FALSE(OnDisk().timers.Contains("wheel"));
}

TEST_F(TimerTest, TheStopComesOnTheFirstTickAtOrAfterTheEnd) {
  manager->CreatePresentTimer(30);
  manager->Update();
  TimerWatcher watcher;
  manager->SubsricbeToPresentTimer(&watcher);
  clock.Advance(TimeSpan::FromMinutes(29));
  manager->Update();
  ASSERT_EQ(watcher.ticks.size(), 1u);
  EXPECT_DOUBLE_EQ(watcher.ticks[0], 60.0);
  EXPECT_TRUE(watcher.stops.empty());
  // Lands exactly on the end, which already counts as stopped.
  clock.Advance(TimeSpan::FromMinutes(1));
  manager->Update();
  EXPECT_EQ(watcher.stops, (std::vector<double>{0.0}));
  manager->Update();  // no tick subscribers are left
  EXPECT_EQ(watcher.ticks.size(), 1u);
  EXPECT_EQ(watcher.stops.size(), 1u);
}

TEST_F(TimerTest, RestoredTimersWaitForTheirSubscribers) {
  manager->CreateWheelTimer(24);
  manager->CreatePresentTimer(30);
  manager->Update();
  manager->SubsricbeToWheelTimer(nullptr);
  Restart();
  const auto wheel = manager->GetWheelTimer();
  ASSERT_TRUE(wheel);
  ASSERT_TRUE(manager->GetPresentTimer());
  // A restored timer is listed at once but stays idle until someone subscribes.
  EXPECT_FALSE(wheel->running());
  // The start date comes from the file; it equals now because the clock has not moved.
  EXPECT_EQ(wheel->startDate, clock.now());
  EXPECT_EQ(wheel->endDate, clock.now() + TimeSpan::FromHours(24));
  TimerWatcher watcher;
  manager->Update();
  EXPECT_TRUE(watcher.ticks.empty());
  manager->SubsricbeToWheelTimer(&watcher);
  // Subscribing starts the timer immediately, without waiting for an Update.
  EXPECT_TRUE(wheel->running());
  manager->Update();
  EXPECT_EQ(watcher.ticks.size(), 1u);
}

TEST_F(TimerTest, PercentFollowsTheDeviceClock) {
  manager->CreateWheelTimer(24);
  manager->Update();
  const auto wheel = manager->GetWheelTimer();
  TimerWatcher watcher;
  manager->SubsricbeToWheelTimer(&watcher);
  struct Step {
    // Measured from the timer's start, not from the previous step, so the clock also jumps
    // backwards between steps.
    TimeSpan offset;
    float percent;
  };
  // Of 24 hours, 12 give 0.5 and 6 give 0.25; two hours before the start is held at 0.
  for (const Step& step : {Step{TimeSpan::FromHours(12), 0.5f}, Step{TimeSpan::FromHours(-2), 0.0f},
                           Step{TimeSpan::FromHours(6), 0.25f}}) {
    clock.Set(wheel->startDate + step.offset);
    manager->Update();
    EXPECT_FLOAT_EQ(wheel->percent, step.percent);
  }
  // Setting the clock back extends the wait: still running a day after the start.
  clock.Set(wheel->startDate - TimeSpan::FromHours(5));
  manager->Update();
  // Five hours before the start, the end is 5 + 24 = 29 hours away.
  EXPECT_DOUBLE_EQ(watcher.ticks.back(), 29.0 * 3600);
  clock.Set(wheel->startDate + TimeSpan::FromHours(30));
  manager->Update();
  // 30 of 24 hours is held at 1.
  EXPECT_FLOAT_EQ(wheel->percent, 1.0f);
  EXPECT_EQ(watcher.stops.size(), 1u);
}

TEST_F(TimerTest, UnsubscribingTheLastListenerQuietsButKeepsTheTimer) {
  manager->CreateWheelTimer(24);
  manager->Update();
  TimerWatcher a, b;
  manager->SubsricbeToWheelTimer(&a);
  manager->SubsricbeToWheelTimer(&b);
  manager->UnsubsricbeFromWheelTimer(&a);
  EXPECT_TRUE(manager->GetWheelTimer()->running());
  manager->Update();
  // The first watcher left before any Update, so it has heard nothing.
  EXPECT_TRUE(a.ticks.empty());
  EXPECT_EQ(b.ticks.size(), 1u);
  manager->UnsubsricbeFromWheelTimer(&b);
  EXPECT_FALSE(manager->GetWheelTimer()->running());
  manager->Update();
  EXPECT_EQ(b.ticks.size(), 1u);
  EXPECT_TRUE(manager->GetWheelTimer());
  EXPECT_TRUE(OnDisk().timers.Contains("wheel"));
}

// Changes asked for inside a callback wait for the next Update, so the loop over the timers is not
// disturbed.
TEST_F(TimerTest, CallbacksMayCreateAndDestroyTimersMidLoop) {
  manager->CreatePresentTimer(1);
  manager->Update();
  TimerWatcher watcher;
  watcher.onStop = [&](KoTimer&) {
    manager->DestroyPresentTimer();
    manager->CreatePresentTimer(30);  // the old one is still registered: refused
    manager->CreateWheelTimer(24);
  };
  manager->SubsricbeToPresentTimer(&watcher);
  clock.Advance(TimeSpan::FromMinutes(2));
  manager->Update();
  EXPECT_FALSE(manager->GetWheelTimer());
  // Carries out both requests from the callback: the wheel timer is added and the stopped present
  // timer removed.
  manager->Update();
  EXPECT_TRUE(manager->GetWheelTimer());
  EXPECT_FALSE(manager->GetPresentTimer());
  const KoGameData disk = OnDisk();
  EXPECT_TRUE(disk.timers.Contains("wheel"));
  EXPECT_FALSE(disk.timers.Contains("present"));
}

TEST_F(TimerTest, UnknownKeysAndForeignTimersChangeNothing) {
  manager->CreateWheelTimer(24);
  manager->Update();
  TimerWatcher watcher;
  EXPECT_FALSE(manager->SubsricbeToPresentTimer(&watcher));
  manager->UnsubsricbeFromPresentTimer(&watcher);
  manager->DestroyPresentTimer();
  // Destroying compares the timer object itself, so an equal key is not enough.
  manager->DestroyTimer(std::make_shared<KoTimer>(clock.now(), 24, "wheel"));  // same key, not the registered one
  manager->DestroyTimer(nullptr);
  storage.writes = 0;
  manager->Update();
  // None of the calls above left a change pending, so this Update has nothing to save.
  EXPECT_EQ(storage.writes, 0);
  EXPECT_TRUE(manager->GetWheelTimer());
}

// As with profiles, the first manager to wake remains the instance.
TEST_F(TimerTest, ASecondRegistryStandsDown) {
  KoTimerManager second;
  EXPECT_FALSE(second.Awake());
  EXPECT_EQ(KoTimerManager::instance(), manager.get());
}

TEST(KoTimer, DurationHelpersDescribeTheWholeSpan) {
  // 26 h 3 min 4 s is 93784 seconds in all. The Delta helpers split the same span into 1 day, 2
  // hours, 3 minutes and 4 seconds.
  const KoTimer timer(DateTime::Local(2024, 1, 1), TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4), "x");
  EXPECT_DOUBLE_EQ(timer.TotalSeconds(), 26 * 3600 + 3 * 60 + 4);
  EXPECT_DOUBLE_EQ(timer.TotalMinutes(), (26 * 3600 + 3 * 60 + 4) / 60.0);
  EXPECT_EQ(timer.DeltaDays(), 1);
  EXPECT_EQ(timer.DeltaHours(), 2);
  EXPECT_EQ(timer.DeltaMinutes(), 3);
  EXPECT_EQ(timer.DeltaSeconds(), 4);
}

}  // namespace
}  // namespace reelhall
