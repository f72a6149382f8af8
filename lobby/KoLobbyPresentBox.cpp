#include "lobby/KoLobbyPresentBox.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "state/KoTimerManager.h"

namespace reelhall {

void KoLobbyPresentBox::Awake() {
  node().setLocalScale({0, 0});
}

void KoLobbyPresentBox::SetTappable(bool value) {
  if (auto* image = node().GetComponent<platform::Image>()) image->setRaycastTarget(value);
  if (auto* button = node().GetComponent<platform::Button>()) button->setEnabled(value);
}

void KoLobbyPresentBox::Start() { Appear(); }

void KoLobbyPresentBox::Appear() {
  const platform::Vec2 p = node().worldPosition();
  node().setWorldPosition(p + platform::Vec2{-2 * kUnit, 0.5f * kUnit});
  JumpTo(node(), p, 1 * kUnit, 1, kArriveSeconds);
  platform::Tweens(node())
      .Scale({1, 1}, kArriveSeconds)
      .SetEase(platform::Ease::OutSine)
      .OnComplete([this] { RepeatAction(); });
}

void KoLobbyPresentBox::RepeatAction() {
  // An endless pulse has no end value to jump to: only a live box breathes.
  platform::Engine* live = engine();
  if (!live) return;
  live->tweens()
      .Scale(node(), {kPulseScale, kPulseScale}, kPulseSeconds)
      .SetEase(platform::Ease::InSine)
      .SetLoops(-1)
      .SetPingPong();
}

platform::TweenId KoLobbyPresentBox::JumpTo(platform::Node& obj, platform::Vec2 to, float height, float jumps,
                                            float duration) {
  const platform::Vec2 start = obj.worldPosition();
  const platform::Vec2 delta = to - start;
  platform::Node* moving = &obj;
  return platform::Tweens(obj)
      .Value(0.0f, 1.0f, duration,
             [moving, start, delta, height, jumps](float t) {
               const float f = std::fmod(jumps * t, 1.0f);
               moving->setWorldPosition(start + platform::Vec2{delta.x * t, delta.y * t + 4 * height * f * (1 - f)});
             })
      .SetEase(platform::Ease::OutSine);
}

void KoLobbyPresentBox::OnPresent() {
  // A second tap finds the timer registered (or queued behind the first): nothing more is made.
  if (KoTimerManager* timers = KoTimerManager::instance()) timers->CreatePresentTimer(kWaitMinutes);
  // An opened box stays behind, invisible: it must neither be opened again nor cover the
  // next one.
  SetTappable(false);
  Disappear(nullptr);
}

void KoLobbyPresentBox::Disappear(Action callback) {
  platform::Tweens(node()).CancelAll();
  if (node().GetComponent<platform::Image>()) platform::Tweens(node()).Alpha(0, kFadeSeconds);
  if (callback) callback();
}

}  // namespace reelhall
