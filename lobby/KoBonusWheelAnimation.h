#pragma once

#include "panels/KoPopUpMotion.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

class KoGlowAnimation;

// The wheel pop-up's frame: it dims the screen and grows the board in, and the reverse, on
// unscaled time so a paused game still sees it. While open it blocks the lobby behind it.
// Its references are read when it is created (Awake).
class KoBonusWheelAnimation : public platform::Component {
 public:
  static constexpr float kBackgroundAlpha = 0.75f;
  static constexpr float kBackgroundSeconds = KoPopUpMotion::kBackgroundSeconds;

  platform::Template wheelParticle;        // shown while the pop-up is open
  platform::CanvasGroup* canvas = nullptr;  // the pop-up's input switch
  float duration = 0.5f;                   // the board's scale animation
  platform::Node* content = nullptr;        // the board; carries a canvas group
  platform::Node* ring = nullptr;           // the wheel's rim, with its glow

  bool active() const { return _active; }
  void setActive(bool value);
  void Appear();
  void Disappear();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DestroyParticle();

  KoPopUpMotion _motion;
  KoGlowAnimation* _glow = nullptr;
  platform::NodeRef _particle;
  bool _active = false;
};

}  // namespace reelhall
