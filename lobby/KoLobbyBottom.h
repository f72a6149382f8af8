#pragma once

#include "platform/Component.h"

namespace reelhall {

// Marks the lobby's bottom bar, which holds the places of the bonus wheel, the present, the
// rewarded videos and the coin store.
class KoLobbyBottom : public platform::Component {
 public:
  static constexpr const char* kWheelPlace = "WheelPlace";
  static constexpr const char* kPresentPlace = "PresentPlace";
  static constexpr const char* kVideoPlace = "VideoPlace";
  static constexpr const char* kStorePlace = "StorePlace";
};

}  // namespace reelhall
