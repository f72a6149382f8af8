#pragma once

#include "platform/Node.h"

namespace reelhall {

// The lobby: a tile for every machine of the game (kGameMachines) with its level lock, opened
// through the machine's loading screen.
class GameLobbyScene {
 public:
  static constexpr const char* kName = "GameLobby";
  void Build(platform::Node& root) const;
};

}  // namespace reelhall
