/*
 * Turns pointer input into state changes of on-screen controls. Events pass a pressed check in the
 * shared base before a control's own handler runs, and handlers that change state test
 * interactability again, since it may have changed after the press. Toggle, slider and page view
 * store their new state before telling their own listeners. Toggles and their group hold raw
 * pointers to each other, which each side clears when it is destroyed.
 */
#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/PageView.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

namespace reelhall::platform {

// --- Selectable ---

bool Selectable::IsInteractable() const {
  if (!_interactable || !isActiveAndEnabled()) return false;
  // Walks from the control's own node up to the root: one enabled group that is not interactable
  // blocks everything below it, while a disabled group has no say.
  for (const Node* n = &node(); n; n = n->parent()) {
    for (const CanvasGroup* group : n->GetComponents<CanvasGroup>()) {
      if (group->enabled() && !group->interactable()) return false;
    }
  }
  return true;
}

void Selectable::PointerDown(Vec2 position) {
  _pressed = true;
  OnPointerDown(position);
}

void Selectable::PointerDrag(Vec2 position) {
  if (_pressed) OnPointerDrag(position);
}

void Selectable::PointerUp(Vec2 position, bool inside) {
  if (!_pressed) return;
  _pressed = false;
  OnPointerUp(position, inside);
}

// Drops a press in progress, so the release that follows is ignored even if the control is enabled
// again by then.
void Selectable::OnDisable() { _pressed = false; }

// --- Button ---

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(Vec2, bool inside) {
  // Fires for a release outside the button or on a blocked one too, so listeners that act while it
  // is held learn that the hold is over.
  onReleased.Invoke();
  if (inside) Click();
}

// --- Toggle ---

void Toggle::setIsOn(bool value) { Apply(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::Apply(bool value, bool notify) {
  // Refuses to switch off the group's only active toggle, before the checkmark or any listener is
  // touched.
  if (_group && !value && _isOn && !_group->allowSwitchOff() && _group->ActiveToggle() == this) return;
  const bool changed = value != _isOn;
  _isOn = value;
  if (Node* mark = _checkmark.get()) mark->SetActive(_isOn);
  // The flag is already set here, so with A on and B clicked, A's listener hears false while B
  // reads as on; B's own listener hears true afterwards.
  if (_isOn && _group) _group->TurnedOn(*this);
  if (changed && notify) onValueChanged.Invoke(_isOn);
}

void Toggle::setCheckmark(Node* checkmark) {
  _checkmark = checkmark ? checkmark->ref() : NodeRef{};
  if (checkmark) checkmark->SetActive(_isOn);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (_group == group) return;
  if (_group) _group->Unregister(*this);
  _group = group;
  if (_group) {
    _group->Register(*this);
    if (_isOn) _group->TurnedOn(*this);
  }
}

void Toggle::OnPointerUp(Vec2, bool inside) {
  if (!inside || !IsInteractable()) return;
  // In a group, clicking the toggle that is already on leaves it on and raises no event.
  setIsOn(_group ? true : !_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : _toggles) {
    if (toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(_toggles, &toggle); }

// Writes the flag directly, because Apply could refuse: a toggle going off that comes first in the
// list would still count as the active one.
void ToggleGroup::TurnedOn(Toggle& on) {
  for (Toggle* toggle : _toggles) {
    if (toggle != &on && toggle->isOn()) {
      // Allowed to go off even without allowSwitchOff: another one is on now.
      toggle->_isOn = false;
      if (Node* mark = toggle->_checkmark.get()) mark->SetActive(false);
      toggle->onValueChanged.Invoke(false);
    }
  }
}

void ToggleGroup::OnDestroy() {
  for (Toggle* toggle : _toggles) toggle->_group = nullptr;
  _toggles.clear();
}

// --- Slider ---

void Slider::setRange(float min, float max) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  // Setting the value again pulls it into the new range and tells listeners if that moved it.
  setValue(_value);
}

void Slider::setValue(float value) {
  value = std::clamp(value, _min, _max);
  if (_wholeNumbers) value = std::round(value);
  const bool changed = value != _value;
  _value = value;
  // Runs even for an unchanged value, since a new range moves the handle too.
  Layout();
  if (changed) onValueChanged.Invoke(_value);
}

void Slider::SetFromPointer(Vec2 position) {
  if (!IsInteractable()) return;
  // Going through the inverse transform keeps this right under scaled or rotated parents. With a
  // rect from -100 and 200 wide, local x 50 gives 0.75, so a range of 0 to 10 yields 7.5, or 8 in
  // whole numbers.
  const Vec2 local = node().localToWorld().Inverse().Apply(position);
  const Rect r = node().rect();
  const float t = r.size.x > 0 ? std::clamp((local.x - r.min.x) / r.size.x, 0.0f, 1.0f) : 0;
  setValue(Lerp(_min, _max, t));
}

void Slider::Layout() {
  const float t = normalizedValue();
  if (Node* fill = _fill.get()) {
    fill->setAnchors({0, 0}, {t, 1});
    fill->setSizeDelta({0, 0});
    fill->setAnchoredPosition({0, 0});
  }
  if (Node* handle = _handle.get()) {
    handle->setAnchors({t, 0.5f}, {t, 0.5f});
    handle->setAnchoredPosition({0, 0});
  }
}

// --- PageView ---

void PageView::setContent(Node* content) {
  _content = content ? content->ref() : NodeRef{};
  LayoutPages();
}

int PageView::pageCount() const {
  const Node* content = _content.get();
  return content ? static_cast<int>(content->childCount()) : 0;
}

void PageView::LayoutPages() {
  Node* content = _content.get();
  if (!content) return;
  const float width = node().size().x;
  for (size_t i = 0; i < content->childCount(); ++i) {
    content->GetChild(i).setAnchoredPosition({width * static_cast<float>(i), 0});
  }
  // The content shifts against the page's offset: at width 300, page 2 sits at 600 and the content
  // at -600.
  content->setAnchoredPosition({-width * static_cast<float>(_currentPage), content->anchoredPosition().y});
}

bool PageView::SetPage(int page, bool animate) {
  Node* content = _content.get();
  if (!content || page < 0 || page >= pageCount() || page == _currentPage) return false;
  _currentPage = page;
  const Vec2 target{-node().size().x * static_cast<float>(page), content->anchoredPosition().y};
  NodeTweens tweens = Tweens(*content);
  // Otherwise the old slide and the new one would both write the position each frame.
  tweens.Cancel(_slide);
  if (animate && _duration > 0) {
    _slide = tweens.MoveAnchored(target, _duration).SetEase(Ease::OutCubic);
  } else {
    content->setAnchoredPosition(target);
  }
  // Listeners hear of the page as the slide starts, not when it arrives.
  onPageChanged.Invoke(page);
  return true;
}

void PageView::OnPointerUp(Vec2 position, bool) {
  if (!IsInteractable()) return;
  const float swipe = position.x - _pressX;
  // A swipe must cover a fifth of the width, 60 at a width of 300. Moving left goes to the next
  // page, and SetPage refuses a step past either end.
  if (std::fabs(swipe) < node().size().x / 5) return;
  SetPage(_currentPage + (swipe < 0 ? 1 : -1));
}

}  // namespace reelhall::platform
