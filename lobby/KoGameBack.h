#pragma once

#include "lobby/KoGameBackData.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Toggle.h"

namespace reelhall {

class KoGameLobby;

// One machine's tile in the lobby: a toggle of the tiles' group with the machine's picture and
// a play button. A tile whose level is not reached yet is grey and cannot be switched on.
class KoGameBack : public platform::Component {
 public:
  static constexpr float kLockedFontSize = 18;
  static constexpr const char* kLockedSprite = "art/lobby/button_locked.svg";  // grey: it opens nothing

  KoGameBackData data;
  platform::Image* image = nullptr;
  platform::Button* playButton = nullptr;  // with a child "Text"
  float imageOffsetX = 0, imageOffsetY = 0;
  KoGameLobby* lobby = nullptr;

  platform::Toggle* toggle() const { return node().GetComponent<platform::Toggle>(); }
  bool locked() const;
  // Applies the level lock; read once, when the tile starts.
  void updateButtonStatus();
  // A tap on the picture or the play button: switches the tile on, which opens its machine; a
  // tile that is on already opens it again.
  void Press();

  // The default tile: picture, highlight frame when on, play button.
  static void BuildTile(platform::Node& tile);

 protected:
  void Start() override;
};

}  // namespace reelhall
