#pragma once

#include "platform/Component.h"

namespace reelhall {

// Plays the tap sound ("move", when effects are on) for every click of the button on its node.
class KoButtonTap : public platform::Component {
 protected:
  void Start() override;
};

// Plays the tap sound for every change of the toggle on its node, on and off.
class KoToggleTap : public platform::Component {
 protected:
  void Start() override;
};

}  // namespace reelhall
