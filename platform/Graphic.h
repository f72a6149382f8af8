#pragma once

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace reelhall::platform {

// Something drawn with a colour (an image, a text label). A raycast target catches the pointer
// over its rectangle, so what lies behind it is not reached.
class Graphic : public Component {
 public:
  // What the render pass hands to a graphic: the node's local-to-design transform, the alpha
  // of the canvas groups above it and the clip of the rect masks above it.
  struct DrawContext {
    Renderer& renderer;
    const Affine& transform;
    float groupAlpha;
    const std::optional<ClipRect>& clip;
  };
  virtual void Draw(const DrawContext& context) = 0;

  const Color& color() const { return _color; }
  void setColor(const Color& color) { _color = color; }
  float alpha() const { return _color.a; }
  void setAlpha(float alpha) { _color.a = alpha; }
  bool raycastTarget() const { return _raycastTarget; }
  void setRaycastTarget(bool value) { _raycastTarget = value; }

 protected:
  explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

 private:
  Color _color;
  bool _raycastTarget;
};

}  // namespace reelhall::platform
