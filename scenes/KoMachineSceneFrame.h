#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "maths/MachineLoader.h"
#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"

namespace reelhall {

// The pictures a machine scene puts round its screen.
struct KoMachineSceneArt {
  const char* background;
  const char* reelsBack;   // the plate behind the reels
  const char* reelsFrame;  // the frame over their edges
};

// What the framed machine scenes (farm, zombie) share: 5 x 3 cells of 160 centred between the
// top and bottom bars, a frame round them and the spin button at the bar's right end.
struct KoMachineSceneFrame {
  // Loads the machine file; when it cannot be used, logs why, shows a message screen naming
  // `machineTitle` ("The farm machine") and gives none.
  static std::optional<KoMachineDefinition> LoadOrExplain(platform::Node& root, const std::filesystem::path& file,
                                                          const std::string& machineTitle);
  // The reels area belongs to the scene's layout, so it replaces whatever the machine file says.
  static void PlaceReels(KoMachineDefinition& machine);
  static void AddBackground(platform::Node& root, const KoMachineSceneArt& art);
  // The plate and the frame, right under and over the reels in drawing order, and the spin
  // button clear of the frame.
  static void FrameTheReels(const KoMachineScreen& screen, const KoMachineSceneArt& art);
};

}  // namespace reelhall
