#pragma once

#include <cstdint>
#include <string>

namespace reelhall {

// One machine of the lobby: the scene its tile opens (the machine's loading screen, also what
// the profile remembers as `selectedTheme`), the tile's picture and the level that unlocks it.
struct KoGameBackData {
  std::string sceneName;
  std::string sprite;
  int32_t levelToUnlock = 1;
};

}  // namespace reelhall
