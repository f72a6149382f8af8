#pragma once

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tween.h"

namespace reelhall {

// How the lobby's and the store's pop-ups open and close: the full-screen background dims in
// while the board fades in and grows with a small overshoot, and the reverse. Everything runs on
// unscaled time, so a paused game still sees its pop-ups move. Each fade and the scale cancel
// their own running tween before a new one starts, so an Open during a Close takes over cleanly.
class KoPopUpMotion {
 public:
  static constexpr float kBackgroundSeconds = 0.4f;
  static constexpr float kBoardFadeSeconds = 0.3f;

  // The pop-up's own node (owner of the background's fades), its dimming image and its board
  // (which carries a canvas group); either may be absent.
  void Attach(platform::Node& frame, platform::Image* background, platform::Node* board);
  // Hidden: no background, the board faded out and scaled to nothing.
  void Hide();

  void Open(float backgroundAlpha, float scaleSeconds);
  // Returns the background's fade, whose end is the end of the closing.
  platform::Tween Close(float scaleSeconds);

  // Background to `target` alpha: from 0 when opening (target above 0.5), else from where it is.
  platform::Tween FadeBackground(float target);
  // Board to `target` alpha, from 0 when opening, else from 1.
  void FadeBoard(float target);

 private:
  void Scale(platform::Vec2 from, platform::Vec2 to, float seconds, platform::Ease ease);

  platform::Node* _frame = nullptr;
  platform::Image* _background = nullptr;
  platform::Node* _board = nullptr;
  platform::TweenId _scaleId, _alphaId, _alphaBoardId;
};

}  // namespace reelhall
