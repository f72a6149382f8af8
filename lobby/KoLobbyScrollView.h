#pragma once

#include <vector>

#include "lobby/KoGameBackData.h"
#include "platform/Node.h"

namespace reelhall {

// What the lobby's list shows: the machines in order, the template of a machine's tile and the
// tile that closes the list (more machines to come).
struct KoLobbyScrollView {
  std::vector<KoGameBackData> scenes;
  platform::Template sceneBoard;
  platform::Template comingSoon;
};

}  // namespace reelhall
