/*
 * Animates a pop-up's board and background for an owner that supplies the nodes. Attach has to
 * come first, because the background's fades run on the frame and use it unchecked. Open and Close
 * each start a scale, a board fade and a background fade that run side by side, each with its own
 * stored id. Close hands back the background's tween so that the caller can act when it ends.
 */
#include "panels/KoPopUpMotion.h"

#include "platform/CanvasGroup.h"

namespace reelhall {

void KoPopUpMotion::Attach(platform::Node& frame, platform::Image* background, platform::Node* board) {
  _frame = &frame;
  _background = background;
  _board = board;
}

// Writes the values directly and cancels no tween, so it is meant for a pop-up that is not moving.
void KoPopUpMotion::Hide() {
  if (_background) _background->setAlpha(0);
  if (!_board) return;
  _board->setLocalScale({0, 0});
  if (auto* group = _board->GetComponent<platform::CanvasGroup>()) group->setAlpha(0);
}

void KoPopUpMotion::Open(float backgroundAlpha, float scaleSeconds) {
  FadeBackground(backgroundAlpha);
  FadeBoard(1);
  Scale({0, 0}, {1, 1}, scaleSeconds, platform::Ease::OutBack);
}

platform::Tween KoPopUpMotion::Close(float scaleSeconds) {
  Scale({1, 1}, {0, 0}, scaleSeconds, platform::Ease::InBack);
  FadeBoard(0);
  return FadeBackground(0);
}

void KoPopUpMotion::Scale(platform::Vec2 from, platform::Vec2 to, float seconds, platform::Ease ease) {
  if (!_board) return;
  platform::Tweens(*_board).Cancel(_scaleId);
  _board->setLocalScale(from);
  _scaleId = platform::Tweens(*_board).Scale(to, seconds).SetEase(ease).SetUnscaledTime();
}

platform::Tween KoPopUpMotion::FadeBackground(float target) {
  platform::Tweens(*_frame).Cancel(_alphaId);
  // Without an image an empty tween of the same 0.4 s stands in, so a caller waiting for the end
  // of Close still gets one.
  if (!_background)
    return platform::Tweens(*_frame).Value(0.0f, 0.0f, kBackgroundSeconds, nullptr).SetUnscaledTime();
  const float from = target > 0.5f ? 0.0f : _background->alpha();
  _background->setAlpha(from);
  // The callback captures the image rather than this object, so the fade does not depend on the
  // KoPopUpMotion staying alive.
  platform::Image* image = _background;
  platform::Tween tween = platform::Tweens(*_frame)
                              .Value(from, target, kBackgroundSeconds, [image](float a) { image->setAlpha(a); })
                              .SetUnscaledTime();
  _alphaId = tween;
  return tween;
}

void KoPopUpMotion::FadeBoard(float target) {
  auto* group = _board ? _board->GetComponent<platform::CanvasGroup>() : nullptr;
  if (!group) return;
  platform::Tweens(*_board).Cancel(_alphaBoardId);
  // Unlike the background, a closing board starts from full alpha even if it was still fading in.
  const float from = target > 0.5f ? 0.0f : 1.0f;
  group->setAlpha(from);
  _alphaBoardId = platform::Tweens(*_board)
                      .Value(from, target, kBoardFadeSeconds, [group](float a) { group->setAlpha(a); })
                      .SetUnscaledTime();
}

}  // namespace reelhall
