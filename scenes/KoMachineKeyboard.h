#pragma once

#include <string_view>

#include "platform/Backend.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace reelhall {

// The keyboard on a machine screen, doing what the mouse does on the same buttons: Space is the
// spin button (its press and release time the auto-spin hold, the release spins), Up and Down
// are the bet steps, M the maximum bet, Esc closes the pop-up on top. Keys go through the very
// buttons the mouse uses, so a button that is switched off (while the reels run) ignores its key
// too. While a pop-up is open only Esc works, as the pop-up covers the machine for the mouse,
// except over a big-win celebration, where Space and Enter click it as the mouse would (skip the
// count, then close); during a free game the bet keys do nothing, as the bet controls are off
// the screen.
class KoMachineKeyboard : public platform::Component {
 public:
  void OnKey(const platform::InputEvent& event);
  // Closes (or collects) the top-most open pop-up; false when none is open.
  bool CloseTopPopUp();
  // Clicks the celebration when it is the pop-up on top; false when it is not.
  bool SkipCelebration();
  bool popUpOpen() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Button* SpinButton() const;
  void SpinDown();
  void SpinUp();
  void ClickPanelButton(std::string_view name);

  platform::EventToken _subscription;
};

}  // namespace reelhall
