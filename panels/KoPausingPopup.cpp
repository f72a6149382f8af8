/*
 * Stops the game while a pop-up is open and animates it in and out. Appear stops the game first
 * and then starts the animations; OnClose does the reverse and restarts the game from the
 * background fade's completion. _active records which state holds, and CanvasStatus changes it
 * together with input, time scale and sound.
 */
#include "panels/KoPausingPopup.h"

#include "platform/Engine.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

// Starts the pop-up invisible and letting clicks through. The board is hidden only if `board` is
// already assigned when this runs.
void KoPausingPopup::Awake() {
  _background = node().GetComponent<platform::Image>();
  _canvas = node().GetComponent<platform::CanvasGroup>();
  if (_canvas) {
    _canvas->setBlocksRaycasts(false);
    _canvas->setInteractable(false);
  }
  if (_background) _background->setAlpha(0);
  if (board) {
    board->setLocalScale({0, 0});
    if (auto* group = board->GetComponent<platform::CanvasGroup>()) group->setAlpha(0);
  }
}

void KoPausingPopup::OnDestroy() {
  // Never leave the game frozen behind a pop-up that is gone.
  if (_active) setActive(false);
}

void KoPausingPopup::setActive(bool value) {
  if (value != _active) CanvasStatus(value);
}

void KoPausingPopup::CanvasStatus(bool value) {
  _active = value;
  if (_canvas) {
    _canvas->setBlocksRaycasts(value);
    _canvas->setInteractable(value);
  }
  // Closing sets the scale to 1 rather than to whatever it was before opening.
  if (engine()) engine()->time().setTimeScale(value ? 0.0f : 1.0f);
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->PauseAll(value);
}

void KoPausingPopup::CancelTweens() {
  platform::NodeTweens tweens = platform::Tweens(node());
  for (platform::TweenId id : {_scaleId, _alphaId, _alphaBoardId}) tweens.Cancel(id);
}

void KoPausingPopup::Appear(float alpha) {
  if (!_active) setActive(true);
  // Comes before the new tweens, which overwrite the ids the running ones are cancelled by.
  CancelTweens();
  FadeBackground(alpha, nullptr);
  FadeBoard(1);
  ScaleBoard({0, 0}, {1, 1}, platform::Ease::OutBack);
}

void KoPausingPopup::Disappear(Action callback) {
  CancelTweens();
  ScaleBoard({1, 1}, {0, 0}, platform::Ease::InBack);
  FadeBoard(0);
  // The callback hangs on the background because its 0.4 s outlast the board's fade and default
  // scale time, both 0.3 s.
  FadeBackground(0, std::move(callback));
}

void KoPausingPopup::OnClose() {
  Disappear([this] {
    if (_active) setActive(false);
  });
}

void KoPausingPopup::ScaleBoard(platform::Vec2 from, platform::Vec2 to, platform::Ease ease) {
  if (!board) return;
  board->setLocalScale(from);
  // The time scale is 0 while the pop-up is open, so a tween on game time would never advance.
  _scaleId = platform::Tweens(*board).Scale(to, duration).SetEase(ease).SetUnscaledTime();
}

void KoPausingPopup::FadeBackground(float target, Action done) {
  // With no background the callback runs at once, so OnClose restarts the game while the board is
  // still shrinking.
  if (!_background) {
    if (done) done();
    return;
  }
  // A target above 0.5 counts as opening: 0.75 fades up from 0. Closing to 0 starts at the current
  // alpha, so a fade interrupted at 0.3 goes on down from 0.3.
  const float start = target > 0.5f ? 0.0f : _background->alpha();
  _background->setAlpha(start);
  platform::Image* image = _background;
  _alphaId = platform::Tweens(node())
                 .Value(start, target, kBackgroundSeconds, [image](float a) { image->setAlpha(a); })
                 .SetUnscaledTime()
                 .OnComplete(std::move(done));
}

void KoPausingPopup::FadeBoard(float target) {
  auto* group = board ? board->GetComponent<platform::CanvasGroup>() : nullptr;
  if (!group) return;
  group->setAlpha(target > 0.5f ? 0.0f : 1.0f);
  _alphaBoardId = platform::Tweens(*board).Alpha(target, kBoardFadeSeconds).SetUnscaledTime();
}

}  // namespace reelhall
