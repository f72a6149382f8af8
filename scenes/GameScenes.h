#pragma once

#include <filesystem>

#include "platform/Scene.h"

namespace reelhall {

// The scene the game opens with (the farm machine, until there is a lobby).
inline constexpr const char* kFirstScene = "ViredOrad";

// Registers every scene of the game with the engine's scene registry; the builders read
// machines and art under `contentRoot` (the folder holding machines/ and art/).
void RegisterGameScenes(platform::SceneManager& scenes, const std::filesystem::path& contentRoot);

}  // namespace reelhall
