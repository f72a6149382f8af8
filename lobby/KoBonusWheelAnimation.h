#pragma once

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
  static constexpr float kBackgroundSeconds = 0.4f;
  static constexpr float kBoardFadeSeconds = 0.3f;

  platform::Template wheelParticle;        // shown while the pop-up is open
  platform::CanvasGroup* canvas = nullptr;  // the pop-up's input switch
  float duration = 0.5f;                   // the board's scale animation
  platform::Node* content = nullptr;        // the board; carries a canvas group
  platform::Node* ring = nullptr;           // the wheel's rim, with its glow

  bool active() const { return _active; }
  void setActive(bool value);
  void Appear();
  void Disappear();
  // Background to `target` alpha; from 0 when opening, from where it is when closing.
  platform::Tween FadeBackground(float target);
  void FadeBoard(float target);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DestroyParticle();

  platform::Image* _background = nullptr;
  KoGlowAnimation* _glow = nullptr;
  platform::TweenId _scaleId, _alphaId, _alphaBoardId;
  platform::NodeRef _particle;
  bool _active = false;
};

}  // namespace reelhall
