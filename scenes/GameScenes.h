#pragma once

#include <filesystem>

#include "platform/Scene.h"

namespace reelhall {

// The scene the game opens with.
inline constexpr const char* kFirstScene = "GameLobby";

// Registers every scene of the game with the engine's scene registry: the lobby, each playable
// machine and its loading screen. The builders read machines and art under `contentRoot` (the
// folder holding machines/ and art/).
void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot);

}  // namespace reelhall
