#include "lobby/KoBonusWheelAnimation.h"

#include "panels/KoGlowAnimation.h"

namespace reelhall {

void KoBonusWheelAnimation::Awake() {
  _motion.Attach(node(), node().GetComponent<platform::Image>(), content);
  _glow = ring ? ring->GetComponent<KoGlowAnimation>() : nullptr;
  // Closed until the lobby opens it: nothing of it shows or takes the pointer.
  if (canvas) {
    canvas->setBlocksRaycasts(false);
    canvas->setInteractable(false);
  }
  _motion.Hide();
}

void KoBonusWheelAnimation::OnDestroy() { DestroyParticle(); }

void KoBonusWheelAnimation::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  if (canvas) {
    canvas->setBlocksRaycasts(value);
    canvas->setInteractable(value);
  }
  if (_glow) _glow->setEnable(value);
  if (!value) {
    DestroyParticle();
  } else if (wheelParticle) {
    _particle = wheelParticle.Instantiate(node()).ref();
  }
}

void KoBonusWheelAnimation::DestroyParticle() {
  if (platform::Node* particle = _particle.get()) particle->Destroy();
  _particle = {};
}

void KoBonusWheelAnimation::Appear() {
  if (!_active) setActive(true);
  _motion.Open(kBackgroundAlpha, duration);
}

void KoBonusWheelAnimation::Disappear() {
  // Only the end of the background's fade closes the frame: an Appear meanwhile cancels it.
  _motion.Close(duration).OnComplete([this] {
    if (_active) setActive(false);
  });
}

}  // namespace reelhall
