#include "machine/KoFrameAnimation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace reelhall {

platform::TweenId KoFrameAnimation::AnimateWithFrames(platform::Image& image, const KoAnimationData& animationData,
                                                      float multiplier, bool reverse) {
  // Out of the live tree the picture keeps its sprite rather than end on the last frame, which
  // need not be the symbol's own picture.
  platform::Engine* engine = image.engine();
  if (!engine) return {};
  platform::Image* target = &image;
  const std::vector<std::string> frames = animationData.frames;
  return engine->tweens().Value(&image.node(), 0.0f, 1.0f, animationData.duration * multiplier,
                                [target, frames, reverse, shown = -1](float a) mutable {
                                  const int n = static_cast<int>(frames.size());
                                  if (n < 1) return;
                                  const float f = reverse ? 1 - a : a;
                                  const int k = std::clamp(static_cast<int>(f * float(n - 1)), 0, n - 1);
                                  if (k == shown) return;
                                  target->setSprite(frames[size_t(k)]);
                                  shown = k;
                                });
}

}  // namespace reelhall
