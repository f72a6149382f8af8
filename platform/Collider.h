#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace reelhall::platform {

class Engine;
class Node;

// A box for point tests, covering its node's rectangle (grown or shrunk by `padding`). Which
// tests see it is decided by its node's layer.
class BoxCollider : public Component {
 public:
  Vec2 padding() const { return _padding; }
  void setPadding(Vec2 padding) { _padding = padding; }
  bool Contains(Vec2 worldPoint) const;

 private:
  Vec2 _padding;
};

// The collider on the named layer that lies under a design-space point (top-most in drawing
// order first); nullptr when none.
BoxCollider* OverlapPoint(Engine& engine, Vec2 worldPoint, std::string_view layer);

}  // namespace reelhall::platform
