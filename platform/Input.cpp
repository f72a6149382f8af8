/*
 * Turns backend input events into calls on widgets and into the router's own events, and finds the
 * node or box collider under a point. Both lookups share one tree walk that tries the kept root
 * before the scene root. A press stores the widget with a reference to its node, and drag and
 * release go to that stored widget while the reference is alive. Keys and text bypass the walk.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Selectable.h"

namespace reelhall::platform {
namespace {

// The first node, top-most in drawing order first, that `accepts`; subtrees under a canvas
// group that does not block raycasts are skipped when `groupsHide`.
template <class Accepts>
Node* TopMost(Node& node, const Accepts& accepts, bool groupsHide) {
  if (!node.activeInHierarchy()) return nullptr;
  if (groupsHide) {
    for (const CanvasGroup* group : node.GetComponents<CanvasGroup>()) {
      // One enabled group that lets the pointer through removes this node and everything below it.
      if (group->isActiveAndEnabled() && !group->blocksRaycasts()) return nullptr;
    }
  }
  const auto& children = node.children();
  // The test comes before the decrement, so three children are visited as 2, 1, 0 and an empty
  // list ends at once.
  for (size_t i = children.size(); i-- > 0;) {
    if (Node* hit = TopMost(*children[i], accepts, groupsHide)) return hit;
  }
  return accepts(node) ? &node : nullptr;
}

bool CatchesPointer(const Node& node) {
  for (const auto& c : node.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->raycastTarget()) return true;
    // Interactability is not asked here, so a widget that is not interactable still catches the
    // pointer and covers what lies beneath it.
    if (dynamic_cast<const Selectable*>(c.get())) return true;
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->blocksRaycasts()) return true;
  }
  return false;
}

template <class Accepts>
Node* TopMostInEngine(Engine& engine, const Accepts& accepts, bool groupsHide) {
  if (Node* hit = TopMost(engine.keptRoot(), accepts, groupsHide)) return hit;
  return TopMost(engine.sceneRoot(), accepts, groupsHide);
}

}  // namespace

Node* InputRouter::RaycastTarget(Vec2 point) {
  return TopMostInEngine(
      _engine, [&](const Node& n) { return CatchesPointer(n) && n.ContainsWorldPoint(point); }, true);
}

Selectable* InputRouter::Pressed() const { return _pressedNode.alive() ? _pressed : nullptr; }

void InputRouter::Dispatch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      keyEvent.Invoke(event);
      return;
    case Kind::Text:
      textEvent.Invoke(event.text);
      return;
    case Kind::Quit:
      return;
    case Kind::PointerDown: {
      _pointer = event.position;
      _held = true;
      // Cleared first, so a press that hits no interactable widget leaves no earlier one to
      // receive the drag.
      _pressed = nullptr;
      _pressedNode = {};
      Node* hit = RaycastTarget(event.position);
      Selectable* widget = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
      if (widget && widget->IsInteractable()) {
        _pressed = widget;
        _pressedNode = widget->node().ref();
        widget->PointerDown(event.position);
      }
      break;
    }
    case Kind::PointerMove:
      _pointer = event.position;
      if (Selectable* widget = Pressed()) widget->PointerDrag(event.position);
      break;
    case Kind::PointerUp: {
      _pointer = event.position;
      _held = false;
      if (Selectable* widget = Pressed()) {
        Node* hit = RaycastTarget(event.position);
        // Widgets are compared, not nodes: a release over a child of the pressed widget still
        // counts as inside.
        const bool inside = hit && hit->GetComponentInParent<Selectable>() == widget;
        // Cleared before the call, so an event dispatched from within PointerUp finds no press
        // pending.
        _pressed = nullptr;
        _pressedNode = {};
        widget->PointerUp(event.position, inside);
      }
      break;
    }
  }
  pointerEvent.Invoke(event);
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
  Rect r = node().rect();
  r.min -= _padding;
  // Twice the padding, because the min corner has already moved out: x from -50 to 50 with padding
  // 10 becomes -60 to 60.
  r.size += _padding * 2;
  return r.Contains(node().localToWorld().Inverse().Apply(worldPoint));
}

BoxCollider* OverlapPoint(Engine& engine, Vec2 worldPoint, std::string_view layer) {
  BoxCollider* found = nullptr;
  // The walk returns only the node, so the lambda keeps the collider itself; canvas groups hide
  // nothing here.
  TopMostInEngine(
      engine,
      [&](const Node& n) {
        if (n.layer() != layer) return false;
        for (BoxCollider* collider : n.GetComponents<BoxCollider>()) {
          if (collider->isActiveAndEnabled() && collider->Contains(worldPoint)) {
            found = collider;
            return true;
          }
        }
        return false;
      },
      false);
  return found;
}

}  // namespace reelhall::platform
