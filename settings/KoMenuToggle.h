#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Toggle.h"

namespace reelhall {

class KoSettingsPanelSmall;

// The settings button: a toggle that opens and closes the small menu. A press anywhere but on a
// collider of the "MenuPanel" layer (the menu and the button itself) switches it off, so a tap
// outside closes the menu.
class KoMenuToggle : public platform::Component {
 public:
  static constexpr const char* kMenuLayer = "MenuPanel";

  KoSettingsPanelSmall* miniSettings = nullptr;

  void OnMiniSettings(bool value);
  bool PointerOverMenu() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPress(const platform::InputEvent& event);

  platform::Toggle* _toggle = nullptr;
  platform::EventToken _pressToken;
};

}  // namespace reelhall
