#pragma once

#include <string>
#include <string_view>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Toggle.h"

namespace reelhall {

class KoSettingsPanel;

// The small drop-down menu under the settings button: the sound switch, the way to the full
// settings pop-up and the support mail.
class KoSettingsPanelSmall : public platform::Component {
 public:
  static constexpr const char* kSoundChild = "Sound";

  KoSettingsPanel* settings = nullptr;
  float duration = 0.25f;
  std::string supportEmail;  // the deployment's support address

  bool show() const { return _show; }
  void setShow(bool value);
  void Appear();
  void Disappear();
  void Scale(float s, bool unscaled, platform::Ease ease);

  void OnSound(const platform::Toggle& toggle);
  void OnSettings();
  void OnContactUs();
  // Opens a mail to `email` with the subject and body escaped for a link.
  void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

 protected:
  void Start() override;

 private:
  platform::CanvasGroup* _canvasGroup = nullptr;
  bool _show = false;
};

}  // namespace reelhall
