#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace reelhall::platform {

// A widget that takes the pointer (button, toggle, slider, page view). The input router hands
// it the press that landed on its node (or on a child without a widget of its own) and then
// the drag and the release of that same press, wherever the pointer goes.
class Selectable : public Component {
 public:
  bool interactable() const { return _interactable; }
  void setInteractable(bool value) { _interactable = value; }
  // Its own flag, enabled, and no canvas group above it that is not interactable.
  bool IsInteractable() const;
  bool pressed() const { return _pressed; }

  void PointerDown(Vec2 position);
  void PointerDrag(Vec2 position);
  // `inside`: the release landed on this same widget.
  void PointerUp(Vec2 position, bool inside);

 protected:
  virtual void OnPointerDown(Vec2) {}
  virtual void OnPointerDrag(Vec2) {}
  virtual void OnPointerUp(Vec2, bool) {}
  void OnDisable() override;

 private:
  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace reelhall::platform
