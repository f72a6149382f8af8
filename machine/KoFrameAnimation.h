#pragma once

#include "maths/KoSymbolData.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Tween.h"

namespace reelhall {

// The motion helpers of symbols on the reels: a frame player for sprite animations and the
// travel time of a moving picture.
struct KoFrameAnimation {
  // Plays the frames over duration x multiplier seconds (backwards when `reverse`); the last
  // frame shows only when the tween reaches its end. Nothing plays outside a live tree.
  static platform::TweenId AnimateWithFrames(platform::Image& image, const KoAnimationData& animationData,
                                             float multiplier, bool reverse);
  // Seconds to travel from `start` to `end` at `speed` design units per second.
  static float CalculateDuration(platform::Vec2 start, platform::Vec2 end, float speed) {
    return platform::Distance(start, end) / speed;
  }
};

}  // namespace reelhall
