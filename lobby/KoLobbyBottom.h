#pragma once

#include "platform/Component.h"

namespace reelhall {

// Marks the lobby's bottom bar, which holds the places of the bonus wheel and the present.
class KoLobbyBottom : public platform::Component {
 public:
  static constexpr const char* kWheelPlace = "WheelPlace";
  static constexpr const char* kPresentPlace = "PresentPlace";
};

}  // namespace reelhall
