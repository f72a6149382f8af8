/*
 * Fits the design rectangle into a window and converts points both ways, flipping y.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace reelhall::platform {

Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : _pixelWidth(std::max(pixelWidth, 1)), _pixelHeight(std::max(pixelHeight, 1)) {
  // The tighter axis decides: 1920x1200 pixels give min(1.5, 1.67) = 1.5, a 1920x1080 viewport and
  // bars of 60 above and below.
  _scale = std::min(_pixelWidth / kDesignWidth, _pixelHeight / kDesignHeight);
  _viewport.w = kDesignWidth * _scale;
  _viewport.h = kDesignHeight * _scale;
  _viewport.x = (_pixelWidth - _viewport.w) / 2;
  _viewport.y = (_pixelHeight - _viewport.h) / 2;
}

Vec2 Letterbox::ToPixels(Vec2 design) const {
  return {_viewport.x + design.x * _scale, _viewport.y + (kDesignHeight - design.y) * _scale};
}

Vec2 Letterbox::ToDesign(Vec2 pixels) const {
  return {(pixels.x - _viewport.x) / _scale, kDesignHeight - (pixels.y - _viewport.y) / _scale};
}

}  // namespace reelhall::platform
