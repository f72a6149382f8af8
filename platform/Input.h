#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/Event.h"
#include "platform/Node.h"

namespace reelhall::platform {

class Engine;
class Selectable;

// Routes the backend's input. A press goes to the top-most raycast target under the pointer
// (reverse drawing order: later siblings and children first; what survives scene changes lies
// above the scene); the widget on that node, or on its nearest parent with one, gets the press
// if it is interactable, and the drag and release of that press afterwards. Raycast targets are
// graphics with the flag, widgets, and canvas groups that block raycasts; a canvas group that
// does not block raycasts hides its whole subtree from the pointer. Keys go to `keyEvent`.
class InputRouter {
 public:
  explicit InputRouter(Engine& engine) : _engine(engine) {}

  Event<const InputEvent&> keyEvent;      // KeyDown and KeyUp
  Event<const std::string&> textEvent;    // typed text (UTF-8)
  Event<const InputEvent&> pointerEvent;  // every pointer event, after routing

  void Dispatch(const InputEvent& event);

  // The node that would catch the pointer at a point; nullptr when nothing does.
  Node* RaycastTarget(Vec2 point);
  Vec2 pointerPosition() const { return _pointer; }
  bool pointerHeld() const { return _held; }

 private:
  Selectable* Pressed() const;

  Engine& _engine;
  Vec2 _pointer;
  bool _held = false;
  NodeRef _pressedNode;
  Selectable* _pressed = nullptr;  // valid while `_pressedNode` is alive
};

}  // namespace reelhall::platform
