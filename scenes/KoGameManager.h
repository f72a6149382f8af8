#pragma once

#include <string>

#include "machine/KoMachinePorts.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/Singleton.h"
#include "platform/base/Log.h"
#include "settings/KoSettingsPorts.h"
#include "social/KoLinks.h"

namespace reelhall {

// The app-wide manager that lives for the whole run: the expanding-wild switch read by the
// machines and the mill bonus, the frame rate the game runs at, and the links of the game's
// store page and support address (deployment settings).
class KoGameManager : public platform::Singleton<KoGameManager>, public KoExpandWildSetting, public IKoRating {
 public:
  static constexpr int kTargetFrameRate = 60;

  explicit KoGameManager(platform::DeploymentSettings settings = {}) : _settings(std::move(settings)) {}

  bool expandWild() const override { return _expandWild; }
  void setExpandWild(bool value) override { _expandWild = value; }

  const platform::DeploymentSettings& settings() const { return _settings; }
  const std::string& androidAppLink() const { return _settings.storePageUrl; }
  const std::string& supportEmail() const { return _settings.supportEmail; }
  // Where the loading screens fetch content packs from.
  const std::string& contentServerUrl() const { return _settings.contentServerUrl; }

  // The rate button: the store page in the platform's browser. The link comes from the settings
  // file, so only a plain web link goes to the desktop's handler.
  void Rate() override {
    if (!KoLinks::IsWebLink(androidAppLink())) {
      platform::Log::Error("The store page link \"" + androidAppLink() + "\" is not a web link; not opened");
      return;
    }
    if (engine()) engine()->backend().OpenUrl(androidAppLink());
  }

 protected:
  void OnSingletonAwake() override {
    if (engine()) engine()->time().setTargetFrameRate(kTargetFrameRate);
  }

 private:
  bool _expandWild = false;
  platform::DeploymentSettings _settings;
};

}  // namespace reelhall
