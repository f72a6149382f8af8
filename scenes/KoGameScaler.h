#pragma once

#include <string_view>

#include "platform/Component.h"

namespace reelhall {

// Fits the canvas to a tablet's width or a phone's height, by the device's model name; any
// other device keeps the fit the scene was made with.
class KoGameScaler : public platform::Component {
 public:
  static constexpr float kMatchWidth = 0, kMatchHeight = 1;

  explicit KoGameScaler(float matchWidthOrHeight = 0.5f) : _matchWidthOrHeight(matchWidthOrHeight) {}

  float matchWidthOrHeight() const { return _matchWidthOrHeight; }

  void Scale(std::string_view deviceModel) {
    if (deviceModel.find("iPad") != std::string_view::npos) {
      _matchWidthOrHeight = kMatchWidth;
    } else if (deviceModel.find("iPhone") != std::string_view::npos) {
      _matchWidthOrHeight = kMatchHeight;
    }
  }

 private:
  float _matchWidthOrHeight;
};

// Marks the root of a game screen (the lobby, a machine, a loading screen); it does nothing.
class KoGame : public platform::Component {};

}  // namespace reelhall
