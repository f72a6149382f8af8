#pragma once

#include <vector>

#include "platform/Graphic.h"

namespace reelhall::platform {

// A polyline (a pay line) or polygon through points given in the node's own space (origin at
// its pivot); they follow the node's position, scale and rotation.
class Polyline : public Graphic {
 public:
  Polyline() : Graphic(false) {}
  explicit Polyline(std::vector<Vec2> points) : Graphic(false), _points(std::move(points)) {}

  const std::vector<Vec2>& points() const { return _points; }
  void setPoints(std::vector<Vec2> points) { _points = std::move(points); }
  // Stroke width in the node's units; 0 fills the polygon.
  float width() const { return _width; }
  void setWidth(float width) { _width = width; }
  bool closed() const { return _closed; }
  void setClosed(bool closed) { _closed = closed; }

  void Draw(const DrawContext& context) override;

 private:
  std::vector<Vec2> _points;
  float _width = 4;
  bool _closed = false;
};

}  // namespace reelhall::platform
