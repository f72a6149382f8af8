#pragma once

#include "platform/Backend.h"
#include "platform/Component.h"

namespace reelhall {

// The lobby's keys: Esc does what the top-most pop-up's own button does (the coin store's close,
// the purchase dialog's cancel, the video's close, a reward pop-up's collect).
class KoLobbyKeyboard : public platform::Component {
 public:
  void OnKey(const platform::InputEvent& event);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace reelhall
