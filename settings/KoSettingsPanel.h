#pragma once

#include "panels/KoPausingPopup.h"
#include "platform/CanvasGroup.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"

namespace reelhall {

class IKoPurchaseRestorer;
class IKoRating;
class KoBankCoinPanel;

// The full settings pop-up: sound and music switches, the master volume, the social network's
// log-in, log-out and invite, the purchase restore and the rating. While it is open the game
// stands still (KoPausingPopup). Its controls are found under `board` by path when it is
// created; every change is saved in the profile at once.
class KoSettingsPanel : public KoPausingPopup {
 public:
  static constexpr const char* kSoundToggle = "Content/Effects/Sound/Toggle";
  static constexpr const char* kMusicToggle = "Content/Effects/Music/Toggle";
  static constexpr const char* kVolumeSlider = "Content/Volume/Slider";
  static constexpr float kBackgroundAlpha = 0.75f;

  platform::CanvasGroup* fbInvite = nullptr;  // shown and usable only while logged in
  platform::CanvasGroup* fbLogin = nullptr;
  KoBankCoinPanel* coinPanel = nullptr;       // receives the invite reward
  IKoPurchaseRestorer* restorer = nullptr;
  IKoRating* rating = nullptr;

  void Appear();
  void UpdateValues();
  void UpdateFacebookStatus();

  void OnSound(bool value);
  void OnMusic(bool value);
  void OnVolume(float value);
  void OnFacebookLogin();
  void OnFacebookLogout();
  void OnFacebookInvite();
  void OnRestore();
  void OnRate();

  platform::Toggle* soundToggle() const { return _sound; }
  platform::Toggle* musicToggle() const { return _music; }
  platform::Slider* volumeSlider() const { return _volume; }

 protected:
  void Awake() override;
  void Start() override { UpdateFacebookStatus(); }

 private:
  platform::Toggle* _sound = nullptr;
  platform::Toggle* _music = nullptr;
  platform::Slider* _volume = nullptr;
};

}  // namespace reelhall
