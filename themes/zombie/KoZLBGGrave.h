#pragma once

#include <vector>

#include "maths/bonus/KoZLBGRewardTypes.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Node.h"
#include "platform/Toggle.h"

namespace reelhall {

class KoZLBGZombieHand;

// One grave of the bonus field, a toggle: tapping it opens it once, raises a zombie hand made
// from one of its hand templates and tells the bonus what the hand holds.
class KoZLBGGrave : public platform::Component {
 public:
  std::vector<platform::Template> animations;  // hand templates; each builds a KoZLBGZombieHand
  platform::Event<KoZLBGRewardTypes> ValueChangedEvent;

  bool interactable() const;
  void setInteractable(bool value);
  // The toggle's on state: the grave is open.
  bool enable() const;
  KoZLBGZombieHand* hand() const;

  void OnValueChanged(bool value);
  KoZLBGZombieHand* CreateZombieHand();
  // Shows the grave open, as a resumed bonus left it, with a hand from `hand` (a template that
  // holds the prize it had; none: no hand); no tap, nothing told.
  void Reopen(const platform::Template& hand);
  // Closes the grave: toggle off, tappable again, its hand sinks.
  void Disappear();

 protected:
  void Awake() override;

 private:
  KoZLBGZombieHand* RaiseHand(const platform::Template& hand);

  platform::NodeRef _curr;  // the hand's node
  platform::Toggle* _toggle = nullptr;
};

}  // namespace reelhall
