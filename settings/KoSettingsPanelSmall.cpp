/*
 * Opens and closes the drop-down menu by scaling its node between 0 and 1, and handles its sound
 * switch and buttons. Callers go through setShow, which keeps the shown state, the animation and
 * the input blocking together; calling Appear or Disappear directly changes only the scale.
 */
#include "settings/KoSettingsPanelSmall.h"

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "settings/KoSettingsPanel.h"
#include "social/KoLinks.h"
#include "state/KoGameSettings.h"

namespace reelhall {

void KoSettingsPanelSmall::Start() {
  _canvasGroup = node().GetComponent<platform::CanvasGroup>();
  _show = false;
  if (_canvasGroup) {
    _canvasGroup->setInteractable(false);
    _canvasGroup->setBlocksRaycasts(false);
  }
}

void KoSettingsPanelSmall::setShow(bool value) {
  // Asking for the present state does nothing, so a running animation is not restarted.
  if (value == _show) return;
  _show = value;
  if (value) {
    Appear();
  } else {
    Disappear();
  }
  // Input follows the new state at once, without waiting for the animation, so a closing menu
  // takes no more taps.
  if (_canvasGroup) {
    _canvasGroup->setInteractable(value);
    _canvasGroup->setBlocksRaycasts(value);
  }
}

void KoSettingsPanelSmall::Scale(float s, bool unscaled, platform::Ease ease) {
  platform::NodeTweens tweens = platform::Tweens(node());
  // Closing during the opening must drop the earlier tween first, or two tweens would pull the
  // scale towards different targets.
  tweens.CancelAll();
  tweens.Scale({s, s}, duration).SetEase(ease).SetUnscaledTime(unscaled);
}

void KoSettingsPanelSmall::Appear() {
  KoGameSettings* profile = KoGameSettings::instance();
  platform::Node* child = node().Find(kSoundChild);
  if (auto* sound = child ? child->GetComponent<platform::Toggle>() : nullptr; sound && profile && profile->data)
    sound->setIsOn(profile->sound());
  Scale(1, false, platform::Ease::OutBack);
}

// Unscaled time lets the menu finish closing even while game time stands still.
void KoSettingsPanelSmall::Disappear() { Scale(0, true, platform::Ease::InBack); }

void KoSettingsPanelSmall::OnSound(const platform::Toggle& toggle) {
  KoGameSettings* profile = KoGameSettings::instance();
  if (profile && profile->data && toggle.isOn() != profile->sound()) profile->setSound(toggle.isOn());
}

void KoSettingsPanelSmall::OnSettings() {
  if (settings) settings->Appear();
}

void KoSettingsPanelSmall::OnContactUs() { SendEmail(supportEmail, "Hi", ""); }

void KoSettingsPanelSmall::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  if (engine()) engine()->backend().OpenUrl(KoLinks::MailLink(email, subject, body));
}

}  // namespace reelhall
