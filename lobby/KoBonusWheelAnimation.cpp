#include "lobby/KoBonusWheelAnimation.h"

#include "panels/KoGlowAnimation.h"

namespace reelhall {

void KoBonusWheelAnimation::Awake() {
  _background = node().GetComponent<platform::Image>();
  _glow = ring ? ring->GetComponent<KoGlowAnimation>() : nullptr;
  // Closed until the lobby opens it: nothing of it shows or takes the pointer.
  if (canvas) {
    canvas->setBlocksRaycasts(false);
    canvas->setInteractable(false);
  }
  if (_background) _background->setAlpha(0);
  if (content) {
    content->setLocalScale({0, 0});
    if (auto* board = content->GetComponent<platform::CanvasGroup>()) board->setAlpha(0);
  }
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
  FadeBackground(kBackgroundAlpha);
  FadeBoard(1);
  if (!content) return;
  platform::Tweens(*content).Cancel(_scaleId);
  content->setLocalScale({0, 0});
  _scaleId = platform::Tweens(*content)
                 .Scale({1, 1}, duration)
                 .SetEase(platform::Ease::OutBack)
                 .SetUnscaledTime();
}

void KoBonusWheelAnimation::Disappear() {
  if (content) {
    platform::Tweens(*content).Cancel(_scaleId);
    content->setLocalScale({1, 1});
    _scaleId = platform::Tweens(*content)
                   .Scale({0, 0}, duration)
                   .SetEase(platform::Ease::InBack)
                   .SetUnscaledTime();
  }
  FadeBoard(0);
  // Only the end of this fade closes the frame: an Appear meanwhile cancels it.
  FadeBackground(0).OnComplete([this] {
    if (_active) setActive(false);
  });
}

platform::Tween KoBonusWheelAnimation::FadeBackground(float target) {
  platform::Tweens(node()).Cancel(_alphaId);
  if (!_background) return platform::Tweens(node()).Value(0.0f, 0.0f, kBackgroundSeconds, nullptr).SetUnscaledTime();
  const float from = target > 0.5f ? 0.0f : _background->alpha();
  _background->setAlpha(from);
  platform::Image* image = _background;
  platform::Tween tween = platform::Tweens(node())
                              .Value(from, target, kBackgroundSeconds, [image](float a) { image->setAlpha(a); })
                              .SetUnscaledTime();
  _alphaId = tween;
  return tween;
}

void KoBonusWheelAnimation::FadeBoard(float target) {
  auto* board = content ? content->GetComponent<platform::CanvasGroup>() : nullptr;
  if (!board) return;
  platform::Tweens(*content).Cancel(_alphaBoardId);
  const float from = target > 0.5f ? 0.0f : 1.0f;
  board->setAlpha(from);
  _alphaBoardId = platform::Tweens(*content)
                      .Value(from, target, kBoardFadeSeconds, [board](float a) { board->setAlpha(a); })
                      .SetUnscaledTime();
}

}  // namespace reelhall
