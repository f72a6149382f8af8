#pragma once

#include <string_view>

#include "platform/Backend.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace reelhall {

class KoFrontLayer;

// The keyboard on a machine screen, doing what the mouse does on the same buttons: Space is the
// spin button (its press and release time the auto-spin hold, the release spins), Up and Down
// are the bet steps, M the maximum bet. Keys go through the very buttons the mouse uses, so a
// button that is switched off (while the reels run) ignores its key too.
//
// Keys act on the screen in front: while a pop-up, the pay table or a bonus game is up, Esc does
// what its own button does, Space and Enter press its main button (the mill's START and SPIN, the
// big-win celebration's skip) and no key reaches
// the panels behind it. During a free game the bet keys do nothing, as the bet controls are off
// the screen.
class KoMachineKeyboard : public platform::Component {
 public:
  void OnKey(const platform::InputEvent& event);
  // The top-most layer up in front of the machine, or nullptr.
  KoFrontLayer* frontLayer() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrontLayerKey(KoFrontLayer& front, platform::Key key);
  platform::Button* SpinButton() const;
  void SpinDown();
  void SpinUp();
  void ClickPanelButton(std::string_view name);

  platform::EventToken _subscription;
};

}  // namespace reelhall
