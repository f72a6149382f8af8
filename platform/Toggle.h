#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Selectable.h"

namespace reelhall::platform {

class ToggleGroup;

// An on/off switch. A click flips it; in a group, a click only switches it on (the group turns
// the others off). The optional `checkmark` node is shown exactly while it is on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void setIsOn(bool value);
  // Sets the state without telling listeners (restoring saved settings).
  void SetIsOnWithoutNotify(bool value);
  void setCheckmark(Node* checkmark);
  ToggleGroup* group() const { return _group; }
  void setGroup(ToggleGroup* group);

 protected:
  void OnPointerUp(Vec2, bool inside) override;
  void OnDestroy() override { setGroup(nullptr); }

 private:
  friend class ToggleGroup;
  void Apply(bool value, bool notify);

  bool _isOn = false;
  NodeRef _checkmark;
  ToggleGroup* _group = nullptr;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void setAllowSwitchOff(bool value) { _allowSwitchOff = value; }
  const std::vector<Toggle*>& toggles() const { return _toggles; }
  Toggle* ActiveToggle() const;

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnedOn(Toggle& toggle);

  std::vector<Toggle*> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace reelhall::platform
