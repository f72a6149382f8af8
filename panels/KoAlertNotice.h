#pragma once

#include <string>
#include <string_view>

#include "panels/KoAlert.h"
#include "platform/Button.h"
#include "platform/Text.h"

namespace reelhall {

// A plain notice of the pop-up family: a heading on the ribbon, a few lines on a small board
// and an OK button that closes it. It opens without a fanfare and pays nothing.
class KoAlertNotice : public KoAlert {
 public:
  platform::Text* headingLabel = nullptr;
  platform::Text* messageLabel = nullptr;
  platform::Button* okButton = nullptr;

  // Opens with these words. Shown while its scene is still being built (out of the live tree,
  // where no tween runs), it opens as soon as it starts there.
  void Show(const std::string& heading, const std::string& message);

  // A notice under `parent`, closed until shown.
  static KoAlertNotice& Build(platform::Node& parent);

 protected:
  void Start() override;

 private:
  bool _opensOnStart = false;
};

}  // namespace reelhall
