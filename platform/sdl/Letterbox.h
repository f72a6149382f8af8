#pragma once

#include "platform/Backend.h"

namespace reelhall::platform {

// Maps the 1280x720 design space (y up, origin bottom-left) onto the largest centred 16:9
// rectangle of a window's pixels (y down); the rest of the window is black bars.
class Letterbox {
 public:
  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
  };

  Letterbox() : Letterbox(int(kDesignWidth), int(kDesignHeight)) {}
  Letterbox(int pixelWidth, int pixelHeight);

  int pixelWidth() const { return _pixelWidth; }
  int pixelHeight() const { return _pixelHeight; }
  // Pixels per design unit.
  float scale() const { return _scale; }
  // The design rectangle in window pixels.
  const Rect& viewport() const { return _viewport; }

  Vec2 ToPixels(Vec2 design) const;
  Vec2 ToDesign(Vec2 pixels) const;

 private:
  int _pixelWidth;
  int _pixelHeight;
  float _scale;
  Rect _viewport;
};

}  // namespace reelhall::platform
