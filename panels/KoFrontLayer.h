#pragma once

#include "machine/KoMachinePorts.h"
#include "platform/Component.h"

namespace reelhall {

namespace platform {
class Button;
class Node;
}  // namespace platform

// What comes up in front of a machine screen and waits for the player: a pop-up, the pay table,
// a bonus game. The keys act on the top-most one, never on the panels behind it, and the spin
// cycle holds while any is up.
class KoFrontLayer {
 public:
  virtual ~KoFrontLayer() = default;
  // Up: from the moment it starts to appear until it has faded out.
  virtual bool inFront() const = 0;
  // The player's way out without the mouse: exactly what its own button does (collect, start,
  // close); nothing on a layer that closes only by itself.
  virtual void Dismiss() = 0;
  // The button the main key (Space) presses on it: a bonus game's own START or SPIN; none on
  // the other pop-ups.
  virtual platform::Button* mainButton() const { return nullptr; }
};

// The top-most layer up under `root` (the last one drawn), or nullptr.
KoFrontLayer* TopFrontLayer(platform::Node& root);

// The machine screen's layers in front, as the controller sees them: the spin cycle holds while
// one is up anywhere under this component's node.
class KoFrontLayers : public platform::Component, public KoPopUpWatch {
 public:
  bool popUpWaiting() const override;
};

}  // namespace reelhall
