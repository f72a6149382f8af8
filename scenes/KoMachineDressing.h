#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Node.h"
#include "scenes/KoMachineScreen.h"

namespace reelhall {

// The pictures a themed machine scene puts around its machine screen: a full-screen
// background, the plate behind the reels and the frame over their edges.
struct KoMachineDressing {
  const char* background;
  const char* reelsBack;
  const char* reelsFrame;
  float frameBorder;  // how far the frame reaches past the reels on every side
};

// Where a scene puts its reels, in design units from the bottom-left corner.
struct KoReelsWindow {
  float x, y, width, height;
};

// The themed screens' usual reels window: 5 x 3 cells of 160, centred between the top bar (90
// high) and the bottom bar (130 high).
struct KoThemedReelsArea {
  static constexpr float kWidth = 800, kHeight = 480;
  static constexpr float kX = (1280 - kWidth) / 2;
  static constexpr float kY = 140;
  static constexpr KoReelsWindow kWindow{kX, kY, kWidth, kHeight};
};

// How a themed machine's scene opens: its content file, its pictures and, when the file cannot
// be used, the title of the message screen shown instead.
struct KoThemedScene {
  const char* name;         // the machine scene
  const char* machineFile;  // under the content root
  const char* cannotOpen;   // "The farm machine cannot open"
  KoMachineDressing dressing;
  KoReelsWindow reels = KoThemedReelsArea::kWindow;
};

// Builds the machine's screen (and whatever the theme puts over it) under the scene's root.
using KoThemedScreenBuilder = std::function<KoMachineScreen(platform::Node& root, const KoMachineDefinition& machine)>;

// A themed machine's scene: the scene manager and game, the way back to the lobby through the
// machine's loading screen, the background, the screen `build` makes with the reels framed,
// the spin button at the bar's right end and the keyboard controls. Content that cannot be used
// is logged and the scene shows a message screen instead. Being the first screen, it also tells
// the player when their profile had to be started again. Gives the screen, or nothing when the
// message screen shows.
std::optional<KoMachineScreen> BuildThemedMachineScene(platform::Node& root, const std::filesystem::path& contentRoot, const KoThemedScene& scene,
                             const KoThemedScreenBuilder& build);

// A picture under `parent`, placed by its bottom-left corner in design units.
platform::Node& AddScenePicture(platform::Node& parent, const char* name, const char* sprite, float x, float y,
                                float width, float height);

// The area belongs to the screen's layout (frame, bars and spin button are placed around it), so
// it replaces whatever the machine file suggests.
void ApplyThemedReelsArea(nlohmann::json& screen, const std::string& machine,
                          const KoReelsWindow& window = KoThemedReelsArea::kWindow);

// The plate behind the reels and the frame over their edges, in the machine's drawing order
// right around the reels (under the panels and pop-ups). Gives the plate.
platform::Node& FrameTheReels(const KoMachineScreen& screen, const KoMachineDressing& dressing);

}  // namespace reelhall
