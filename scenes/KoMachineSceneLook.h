#pragma once

#include <filesystem>
#include <optional>

#include "maths/MachineLoader.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"

namespace reelhall {

// Where a machine scene puts its reels and what it draws round them: the full-screen
// background, the plate behind the reels and the frame over their edges.
struct KoMachineSceneArt {
  const char* background;
  const char* reelsBack;
  const char* reelsFrame;
  // The reels window in design units, from the screen's lower left corner.
  float reelsX, reelsY, reelsWidth, reelsHeight;
  float frameBorder;  // how far the frame reaches past the window on every side
};

// The steps every machine scene shares, in the order it takes them.
namespace machine_scene {

// The scene manager, the game's marker and the way back to the lobby through `loadingScene`;
// then the machine file, or a message screen (logged) when it cannot be used.
std::optional<KoMachineDefinition> OpenMachine(platform::Node& root, const std::filesystem::path& file,
                                               const char* machineTitle, const char* loadingScene);
// The reels area belongs to the scene's layout, so it replaces whatever the file suggests.
void PlaceReels(KoMachineDefinition& machine, const KoMachineSceneArt& art);
// A picture placed from the screen's lower left corner.
platform::Node& AddPicture(platform::Node& parent, const char* name, const char* sprite, float x, float y, float width,
                           float height);
// The plate behind the reels and the frame over their edges, right around the reels in the
// drawing order (under the panels and pop-ups). Returns the plate.
platform::Node& FrameTheReels(const KoMachineScreen& screen, const KoMachineSceneArt& art);
// Puts the spin button at the bar's right end and adds the keys and the profile notice.
void FinishScene(platform::Node& root, const KoMachineScreen& screen, platform::Vec2 spinButton);

}  // namespace machine_scene

}  // namespace reelhall
