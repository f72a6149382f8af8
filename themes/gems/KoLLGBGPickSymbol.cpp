/*
 * Turns a tile over by driving its toggle, value text and face picture together. A press switches
 * the toggle on, which reaches OnValueChanged; that shows the value first and raises
 * ValueChangedEvent after, so the tile already has its text when the game counts the pick. The
 * text doubles as state, because Appear empties it and faceDown() tests for that.
 */
#include "themes/gems/KoLLGBGPickSymbol.h"

#include <string>

#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

void KoLLGBGPickSymbol::Awake() {
  if (valueText) startColor = {valueText->gradientTop(), valueText->gradientBottom()};
  if (toggle) _toggleToken = toggle->onValueChanged.Subscribe([this](bool on) { OnValueChanged(on); }, this);
}

void KoLLGBGPickSymbol::OnDestroy() {
  if (toggle && _toggleToken) toggle->onValueChanged.Unsubscribe(_toggleToken);
  _toggleToken = {};
}

bool KoLLGBGPickSymbol::interactable() const { return toggle && toggle->interactable(); }

void KoLLGBGPickSymbol::setInteractable(bool value) {
  if (toggle) toggle->setInteractable(value);
}

bool KoLLGBGPickSymbol::enable() const { return toggle && toggle->isOn(); }

void KoLLGBGPickSymbol::setEnable(bool value) {
  // Set without notifying, or a tile marked as picked by code would run OnValueChanged and report
  // a pick nobody made.
  if (toggle) toggle->SetIsOnWithoutNotify(value);
}

void KoLLGBGPickSymbol::Appear() {
  if (valueText) {
    valueText->setAlpha(0);
    valueText->setText("");
  }
  setEnable(false);
  setInteractable(true);
  TintFace({1, 1, 1, 1});
}

void KoLLGBGPickSymbol::Disappear(Action callback) {
  setInteractable(false);
  if (backgroundImage) {
    platform::NodeTweens tweens = platform::Tweens(backgroundImage->node());
    // The fade takes over _tint, so a colour tween still running from RevealValue cannot bring the
    // face back.
    tweens.Cancel(_tint);
    _tint = tweens.Alpha(0, kTintSeconds);
  }
  FadeText(1, 0, [this, callback = std::move(callback)] {
    if (valueText) valueText->setText("");
    if (callback) callback();
  });
}

void KoLLGBGPickSymbol::RevealValue(bool selected) {
  setInteractable(false);
  if (valueText) {
    valueText->setAlpha(0);
    valueText->setText(pickValue == 0 ? std::string(kStrikeText) : std::to_string(pickValue));
  }
  if (selected) {
    TintFace({0, 0, 0, 0});
    SetGradient(pickValue != 0 ? startColor : wrongColor);
    if (KoSoundManager* sound = KoSoundManager::instance()) sound->Play(pickValue != 0 ? correctSound : wrongSound);
  } else {
    TintFace({0.2f, 0.2f, 0.2f, 1});
    SetGradient(fadeColor);
  }
  FadeText(0, 1, nullptr);
}

void KoLLGBGPickSymbol::SetLevel(int level) {
  // With ten sprites, level 9 is the last to change the face; level 10, reached after the last
  // level, keeps it and logs.
  if (level >= 0 && level < static_cast<int>(symbolSprites.size())) {
    if (backgroundImage) backgroundImage->setSprite(symbolSprites[static_cast<size_t>(level)]);
  } else {
    platform::Log::Info(kMaxLevelLog);
  }
}

void KoLLGBGPickSymbol::OnValueChanged(bool value) {
  if (!value) return;
  RevealValue(true);
  ValueChangedEvent(pickValue);
}

void KoLLGBGPickSymbol::SetGradient(const KoTextGradient& gradient) {
  if (valueText) valueText->setGradient(gradient.top, gradient.bottom);
}

void KoLLGBGPickSymbol::TintFace(platform::Color color) {
  if (!backgroundImage) return;
  platform::NodeTweens tweens = platform::Tweens(backgroundImage->node());
  tweens.Cancel(_tint);
  _tint = tweens.ColorTo(color, kTintSeconds);
}

void KoLLGBGPickSymbol::FadeText(float from, float to, Action done) {
  if (!valueText) {
    // With no text to fade, the callback still runs, so a caller waiting on Disappear goes on.
    if (done) done();
    return;
  }
  valueText->setAlpha(from);
  platform::NodeTweens tweens = platform::Tweens(valueText->node());
  tweens.Cancel(_textFade);
  _textFade = tweens.Alpha(to, kTintSeconds).OnComplete(std::move(done));
}

}  // namespace reelhall
