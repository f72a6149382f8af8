/*
 * Keeps the pop-up's switches and slider in step with the saved game settings and passes its
 * buttons on to the social network, the purchase restore and the rating. Awake finds and
 * subscribes the controls, Appear reloads them from the profile before the pop-up opens, and the
 * handlers write changes back. Controls, profile and links may each be null, and the step that
 * needs them is then left out.
 */
#include "settings/KoSettingsPanel.h"

#include "panels/KoBankCoinPanel.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "settings/KoSettingsPorts.h"
#include "social/KoFacebookManager.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

// Gives null when the board, the path or the component is missing, so callers must check the
// result.
template <class T>
T* ControlAt(platform::Node* board, const char* path) {
  platform::Node* found = board ? board->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}

// Alpha 0 alone would only hide the group; the other two settings stop it taking input while
// hidden.
void ShowGroup(platform::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->setAlpha(shown ? 1.0f : 0.0f);
  group->setInteractable(shown);
  group->setBlocksRaycasts(shown);
}

}  // namespace

void KoSettingsPanel::Awake() {
  KoPausingPopup::Awake();
  _sound = ControlAt<platform::Toggle>(board, kSoundToggle);
  _music = ControlAt<platform::Toggle>(board, kMusicToggle);
  _volume = ControlAt<platform::Slider>(board, kVolumeSlider);
  if (_sound) _sound->onValueChanged.Subscribe([this](bool v) { OnSound(v); }, this);
  if (_music) _music->onValueChanged.Subscribe([this](bool v) { OnMusic(v); }, this);
  if (_volume) _volume->onValueChanged.Subscribe([this](float v) { OnVolume(v); }, this);
  UpdateValues();
}

void KoSettingsPanel::Appear() {
  UpdateValues();
  KoPausingPopup::Appear(kBackgroundAlpha);
}

void KoSettingsPanel::UpdateValues() {
  KoGameSettings* profile = KoGameSettings::instance();
  if (!profile || !profile->data) return;
  if (_sound) _sound->setIsOn(profile->sound());
  if (_music) _music->setIsOn(profile->music());
  if (_volume) _volume->setValue(profile->volume());
}

void KoSettingsPanel::UpdateFacebookStatus() {
  const KoFacebookManager* social = KoFacebookManager::instance();
  ShowGroup(fbInvite, social && social->isLoggedIn());
}

void KoSettingsPanel::OnSound(bool value) {
  KoGameSettings* profile = KoGameSettings::instance();
  // A value equal to the saved one is not written again, for example when the switch was just set
  // from the profile.
  if (profile && profile->data && value != profile->sound()) profile->setSound(value);
}

void KoSettingsPanel::OnMusic(bool value) {
  if (KoGameSettings* profile = KoGameSettings::instance(); profile && profile->data) profile->setMusic(value);
}

void KoSettingsPanel::OnVolume(float value) {
  if (KoGameSettings* profile = KoGameSettings::instance(); profile && profile->data) profile->setVolume(value);
  // The master volume follows the slider even when there is no profile to save it in.
  if (engine()) engine()->audio().setMasterVolume(value);
}

// The reply's flag is ignored, because the status is read afresh from the manager whether the
// log-in worked or not.
void KoSettingsPanel::OnFacebookLogin() {
  if (KoFacebookManager* social = KoFacebookManager::instance())
    social->Login([this](bool) { UpdateFacebookStatus(); });
}

void KoSettingsPanel::OnFacebookLogout() {
  if (KoFacebookManager* social = KoFacebookManager::instance())
    social->Logout([this] { UpdateFacebookStatus(); });
}

void KoSettingsPanel::OnFacebookInvite() {
  KoFacebookManager* social = KoFacebookManager::instance();
  if (!social || !social->isLoggedIn()) return;
  // The reply uses this copy of the pointer and not the panel, so changing coinPanel later does
  // not affect a request already sent.
  KoBankCoinPanel* coins = coinPanel;
  social->AppRequest(KoFacebookManager::kInviteTitle, KoFacebookManager::kInviteMessage, [coins](int recipients) {
    // Widening before the multiplication keeps the reward from overflowing an int.
    if (recipients > 0 && coins) coins->Add(int64_t(recipients) * KoFacebookManager::kCoinsPerInvite, true, KoCoinReason::Invite);
  });
}

void KoSettingsPanel::OnRestore() {
  if (restorer) {
    restorer->RestorePurchases();
  } else {
    platform::Log::Info("No purchase restore on this screen");
  }
}

void KoSettingsPanel::OnRate() {
  if (rating) rating->Rate();
}

}  // namespace reelhall
