#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "machine/KoReels.h"
#include "platform/headless/Harness.h"
#include "state/KoFeatureRecord.h"

namespace reelhall::testing {

// Plays a running free game to its end, spin by spin, as a test that follows the controller
// spin for spin needs it: `turning` hears each free spin's stops (the feature file's record while
// the reels turn), `rested` runs once that spin has come to rest. Fails the test when a spin
// does not start or stop within 30 s.
inline void PlayFreeSpins(platform::Harness& harness, KoReels& reels,
                          const std::function<void(const std::vector<int>& stops)>& turning,
                          const std::function<void()>& rested = nullptr) {
  while (reels.freeGame() && harness.advanceUntil(30, [&] { return !reels.enable() && reels.freeGame(); })) {
    const std::optional<KoFeatureRecord> record = reels.FeatureRecord();
    ASSERT_TRUE(record && !record->spinStops.empty());
    turning(record->spinStops);
    ASSERT_TRUE(harness.advanceUntil(30, [&] { return reels.enable() || !reels.freeGame(); }));
    if (rested) rested();
  }
}

}  // namespace reelhall::testing
