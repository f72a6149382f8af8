#pragma once

#include <string>
#include <unordered_map>

#include "platform/Backend.h"

namespace reelhall::platform {

// Picks the pixel size an SVG is rasterised at for the size it is drawn. A size drawn again
// and again (a still picture) gets a raster of exactly that size, so each draw is a 1:1 copy;
// a size that keeps changing (a scale tween) shares rasters in steps of about 9%, so it does
// not rasterise every frame.
class RasterSizer {
 public:
  struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
  };

  // Draws at one exact size before it earns its own raster.
  static constexpr int kSteadyUses = 3;

  Size For(const std::string& sprite, Vec2 native, Vec2 pixels);
  // A scale rounded up to the next eighth of an octave.
  static float Step(float scale);

 private:
  std::unordered_map<std::string, int> _uses;  // "sprite@WxH" -> draws at that exact size
};

}  // namespace reelhall::platform
