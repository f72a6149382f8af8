#pragma once

#include <functional>

#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// A full-screen pop-up that stops the game while it is open: game time is scaled to 0 and the
// reel-spin loop is paused. It dims the screen with the image on its node and scales its board
// in and out; those animations run on unscaled time so they play while the game stands still.
// Its canvas group and background are taken when it is created (Awake).
class KoPausingPopup : public platform::Component, public KoFrontLayer {
 public:
  using Action = std::function<void()>;

  static constexpr float kBackgroundSeconds = 0.4f;
  static constexpr float kBoardFadeSeconds = 0.3f;

  float duration = 0.3f;            // seconds of the board's scale animation
  platform::Node* board = nullptr;  // carries a canvas group

  bool active() const { return _active; }
  // Stops or restarts the game; does nothing when the value does not change.
  void setActive(bool value);
  // The same switch without the change test.
  void CanvasStatus(bool value);

  // Opens over a background faded to `alpha`.
  void Appear(float alpha);
  void Disappear(Action callback);
  // The close button: closes, and only at the end of the fade gives the game its time back.
  void OnClose();

  bool inFront() const override { return _active; }
  void Dismiss() override { OnClose(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ScaleBoard(platform::Vec2 from, platform::Vec2 to, platform::Ease ease);
  // `done` runs once the background has faded (at once when there is none).
  void FadeBackground(float target, Action done);
  void FadeBoard(float target);
  void CancelTweens();

  platform::Image* _background = nullptr;
  platform::CanvasGroup* _canvas = nullptr;
  platform::TweenId _scaleId, _alphaId, _alphaBoardId;
  bool _active = false;
};

}  // namespace reelhall
