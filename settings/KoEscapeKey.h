#pragma once

#include "platform/Component.h"

namespace reelhall {

// Esc on a screen without a keyboard of its own (the lobby): answers the dialog on top, kept
// dialogs (the social network's) before the screen's own, as its last button would.
class KoEscapeKey : public platform::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace reelhall
