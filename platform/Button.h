#pragma once

#include "platform/Event.h"
#include "platform/Selectable.h"

namespace reelhall::platform {

// A push button. `onClick` fires on a release over the button after a press on it; `onPressed`
// and `onReleased` bracket every press (a hold-to-start button times between them, `held()`
// tells whether the press still lasts).
class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPressed;
  Event<> onReleased;

  bool held() const { return pressed(); }
  // What a click does, callable by keyboard shortcuts too; nothing when not interactable.
  void Click();

 protected:
  void OnPointerDown(Vec2) override { onPressed.Invoke(); }
  void OnPointerUp(Vec2, bool inside) override;
};

}  // namespace reelhall::platform
