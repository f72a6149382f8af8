/*
 * Opens a themed machine scene from its content file: the definition is loaded, its reels area
 * overwritten, the screen made by the given builder, and the plate and frame fitted around the
 * reels. A file that yields no machine ends in a message screen and an empty result. The area must
 * be written before the builder runs, and framing must follow it because it measures the built
 * reels.
 */
#include "scenes/KoMachineDressing.h"

#include "machine/KoReels.h"
#include "maths/MachineLoader.h"
#include "panels/KoBottomPanel.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/MessageScreen.h"
#include "scenes/ProfileResetNotice.h"

namespace reelhall {

namespace {

// From the bottom bar's bottom centre, where the spin button stands, clear of the frame.
const platform::Vec2 kSpinButtonPosition{535, KoBottomPanel::kSpinButtonLift};

}  // namespace

platform::Node& AddScenePicture(platform::Node& parent, const char* name, const char* sprite, float x, float y,
                                float width, float height) {
  // Anchors and pivot both sit at the corner, so x and y are the picture's own bottom-left; with
  // raycasts off it does not take clicks meant for the controls.
  platform::Node& node = parent.AddChild(name);
  node.setAnchors({0, 0}, {0, 0});
  node.setPivot({0, 0});
  node.setAnchoredPosition({x, y});
  node.setSizeDelta({width, height});
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

void ApplyThemedReelsArea(nlohmann::json& screen, const std::string& machine, const KoReelsWindow& window) {
  const nlohmann::json area = {{"x", window.x}, {"y", window.y}, {"width", window.width}, {"height", window.height}};
  // JSON numbers compare by value, so a file that says 240 matches the float 240.0 and logs
  // nothing.
  if (screen.contains("reelsArea") && screen["reelsArea"] != area) {
    platform::Log::Info("Machine " + machine + ": the themed screen places the reels itself; screen.reelsArea is not used");
  }
  screen["reelsArea"] = area;
}

platform::Node& FrameTheReels(const KoMachineScreen& screen, const KoMachineDressing& dressing) {
  platform::Node& reels = screen.reels->node();
  const float x = reels.anchoredPosition().x, y = reels.anchoredPosition().y;
  const float w = reels.sizeDelta().x, h = reels.sizeDelta().y;
  const float border = dressing.frameBorder;
  platform::Node& back = AddScenePicture(*screen.root, "ReelsBack", dressing.reelsBack, x, y, w, h);
  back.SetSiblingIndex(reels.GetSiblingIndex());
  // With the usual window at 240, 140 and a border of 30, the frame starts at 210, 110 and
  // measures 860 x 540.
  platform::Node& frame =
      AddScenePicture(*screen.root, "ReelsFrame", dressing.reelsFrame, x - border, y - border, w + 2 * border, h + 2 * border);
  // The index is read again because the plate has just pushed the reels up: from reels at 2, the
  // plate gets 2, the reels 3 and the frame 4.
  frame.SetSiblingIndex(reels.GetSiblingIndex() + 1);
  return back;
}

std::optional<KoMachineScreen> BuildThemedMachineScene(platform::Node& root, const std::filesystem::path& contentRoot, const KoThemedScene& scene,
                             const KoThemedScreenBuilder& build) {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  // `scene.name` must be a machine that FindGameMachine knows, as the result is used without a
  // test.
  KoLobbyDoor& door = root.AddComponent<KoLobbyDoor>(FindGameMachine(scene.name)->loadingScene);
  const std::filesystem::path file = contentRoot / scene.machineFile;
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (!loaded.machine) {
    platform::Log::Error(std::string(scene.cannotOpen) + ": " + file.string() + " has " +
                         std::to_string(loaded.errors.size()) + " fault(s); showing a message screen instead");
    BuildMessageScreen(root, scene.cannotOpen, "Its content file is missing or broken; the log names every fault.");
    AddProfileResetNotice(root);
    return std::nullopt;
  }
  KoMachineDefinition& machine = *loaded.machine;
  ApplyThemedReelsArea(machine.screen.json(), machine.name, scene.reels);

  // Added ahead of the builder's nodes, so it is the earlier sibling and lies behind them.
  AddScenePicture(root, "Background", scene.dressing.background, 0, 0, 1280, 720);
  const KoMachineScreen screen = build(root, machine);
  FrameTheReels(screen, scene.dressing);
  screen.topPanel->lobby = &door;
  if (platform::Button* spin = screen.bottomPanel->spinButton) spin->node().setAnchoredPosition(kSpinButtonPosition);
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  AddProfileResetNotice(root);
  return screen;
}

}  // namespace reelhall
