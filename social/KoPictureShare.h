#pragma once

#include <filesystem>
#include <string>

#include "panels/KoAlert.h"
#include "platform/Component.h"

namespace reelhall {

class KoSocialDialog;

// The share sheet on the desktop: the screen as it was last drawn goes into the user's pictures
// folder as a PNG ("reelhall-win-YYYYMMDD-HHMMSS.png"), the desktop opens it, and a dialog with
// the share's title and text says where it went (or that it could not be saved).
class KoPictureShare : public platform::Component, public IShareSheet {
 public:
  void ShareScreenshot(const std::string& title, const std::string& text) override;

  KoSocialDialog* dialog() const { return _dialog; }
  // The last picture written; empty before the first.
  const std::filesystem::path& lastPicture() const { return _lastPicture; }

 protected:
  void Awake() override;

 private:
  KoSocialDialog* _dialog = nullptr;
  std::filesystem::path _lastPicture;
};

}  // namespace reelhall
