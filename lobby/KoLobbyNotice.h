#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace reelhall {

// A short line over the lobby ("Coming soon") that fades in, stays a moment and fades out. It
// never blocks the pointer.
class KoLobbyNotice : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kShowSeconds = 1.6f;

  platform::Text* label = nullptr;

  void Show(const std::string& text);
  bool showing() const { return node().activeSelf(); }

  static KoLobbyNotice& Build(platform::Node& parent);

 private:
  platform::TweenId _fade;
};

}  // namespace reelhall
