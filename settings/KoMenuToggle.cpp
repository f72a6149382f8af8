/*
 * Ties a toggle to the small settings menu: a change of the toggle shows or hides the menu, and a
 * press outside the menu's layer switches the toggle off. It listens to presses between OnEnable
 * and OnDisable.
 */
#include "settings/KoMenuToggle.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "settings/KoSettingsPanelSmall.h"

namespace reelhall {

void KoMenuToggle::Awake() {
  _toggle = node().GetComponent<platform::Toggle>();
  if (_toggle) _toggle->onValueChanged.Subscribe([this](bool v) { OnMiniSettings(v); }, this);
}

void KoMenuToggle::OnEnable() {
  if (engine()) _pressToken = engine()->input().pointerEvent.Subscribe([this](const platform::InputEvent& e) { OnPress(e); }, this);
}

void KoMenuToggle::OnDisable() {
  if (engine()) engine()->input().pointerEvent.Unsubscribe(_pressToken);
  _pressToken = {};
}

void KoMenuToggle::OnMiniSettings(bool value) {
  // Skips a call that would ask the menu for the state it already has.
  if (miniSettings && miniSettings->show() != value) miniSettings->setShow(value);
}

bool KoMenuToggle::PointerOverMenu() const {
  platform::Engine* running = engine();
  return running && platform::OverlapPoint(*running, running->input().pointerPosition(), kMenuLayer) != nullptr;
}

void KoMenuToggle::OnPress(const platform::InputEvent& event) {
  if (event.kind != platform::InputEvent::Kind::PointerDown) return;
  // A press on the button itself counts as over the menu, so it is left to the toggle.
  if (_toggle && _toggle->isOn() && !PointerOverMenu()) _toggle->setIsOn(false);
}

}  // namespace reelhall
