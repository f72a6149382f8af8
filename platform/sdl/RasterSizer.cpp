/*
 * Counts the draws of each sprite at each pixel size and returns either that exact size or a
 * stepped multiple of the native one, with sides kept from 1 to kMaxRasterSide.
 */
#include "platform/sdl/RasterSizer.h"

#include <algorithm>
#include <cmath>

namespace reelhall::platform {
namespace {

constexpr int kMaxRasterSide = 4096;
// Tweens leave many sizes used once; forget them all now and then.
constexpr size_t kMaxTrackedSizes = 8192;

int Side(float pixels) { return std::clamp(int(std::lround(pixels)), 1, kMaxRasterSide); }

}  // namespace

float RasterSizer::Step(float scale) {
  if (scale <= 0) return 0;
  // Step(1.05) gives about 1.09, or 2^(1/8). The small subtraction keeps rounding noise from
  // lifting a scale already on a step to the next.
  return std::exp2(std::ceil(std::log2(scale) * 8 - 1e-4f) / 8);
}

RasterSizer::Size RasterSizer::For(const std::string& sprite, Vec2 native, Vec2 pixels) {
  const Size exact{Side(pixels.x), Side(pixels.y)};
  if (_uses.size() > kMaxTrackedSizes) _uses.clear();
  int& uses = _uses[sprite + "@" + std::to_string(exact.width) + "x" + std::to_string(exact.height)];
  if (uses < kSteadyUses) ++uses;
  if (uses >= kSteadyUses || native.x <= 0 || native.y <= 0) return exact;
  const float scale = Step(std::max(pixels.x / native.x, pixels.y / native.y));
  return {Side(native.x * scale), Side(native.y * scale)};
}

}  // namespace reelhall::platform
