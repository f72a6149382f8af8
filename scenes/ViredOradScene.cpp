#include "scenes/ViredOradScene.h"

#include <nlohmann/json.hpp>

#include <string>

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
#include "scenes/KoLFMachineScreen.h"

namespace reelhall {
namespace {

// The farm screen's layout in design units. The reels window is 5 x 3 cells of 160, centred
// between the top bar (90 high) and the bottom bar (130 high); its wooden frame is 30 wider on
// every side, tucked under both bars. The spin button stands at the bar's right end, clear of
// the frame.
constexpr float kReelsWidth = 800, kReelsHeight = 480;
constexpr float kReelsX = (1280 - kReelsWidth) / 2;
constexpr float kReelsY = 140;
constexpr float kFrameBorder = 30;
// From the bottom bar's bottom centre, where the button stands.
const platform::Vec2 kSpinButtonPosition{535, KoBottomPanel::kSpinButtonLift};

platform::Node& AddPicture(platform::Node& parent, const char* name, const char* sprite, float x, float y, float width,
                           float height) {
  platform::Node& node = parent.AddChild(name);
  node.setAnchors({0, 0}, {0, 0});
  node.setPivot({0, 0});
  node.setAnchoredPosition({x, y});
  node.setSizeDelta({width, height});
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

// The reels area belongs to this screen's layout (frame, bars and spin button are placed around
// it), so it replaces whatever the machine file suggests.
void ApplyFarmLayout(nlohmann::json& screen, const std::string& machine) {
  const nlohmann::json area = {{"x", kReelsX}, {"y", kReelsY}, {"width", kReelsWidth}, {"height", kReelsHeight}};
  if (screen.contains("reelsArea") && screen["reelsArea"] != area) {
    platform::Log::Info("Machine " + machine + ": the farm screen places the reels itself; screen.reelsArea is not used");
  }
  screen["reelsArea"] = area;
}

// The plate behind the reels and the frame over their edges, in the machine's drawing order
// right around the reels (under the panels and pop-ups).
void FrameTheReels(const KoMachineScreen& screen) {
  platform::Node& reels = screen.reels->node();
  const float x = reels.anchoredPosition().x, y = reels.anchoredPosition().y;
  const float w = reels.sizeDelta().x, h = reels.sizeDelta().y;
  platform::Node& back = AddPicture(*screen.root, "ReelsBack", ViredOradScene::kReelsBack, x, y, w, h);
  back.SetSiblingIndex(reels.GetSiblingIndex());
  platform::Node& frame = AddPicture(*screen.root, "ReelsFrame", ViredOradScene::kReelsFrame, x - kFrameBorder,
                                     y - kFrameBorder, w + 2 * kFrameBorder, h + 2 * kFrameBorder);
  frame.SetSiblingIndex(reels.GetSiblingIndex() + 1);
}

}  // namespace

void ViredOradScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  // The top panel goes back to the lobby through the farm's loading screen.
  KoLobbyDoor& door = root.AddComponent<KoLobbyDoor>(FindGameMachine(kName)->loadingScene);
  const std::filesystem::path file = _contentRoot / kMachineFile;
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (!loaded.machine) {
    platform::Log::Error("The farm machine cannot open: " + file.string() + " has " +
                         std::to_string(loaded.errors.size()) + " fault(s); showing a message screen instead");
    BuildMessageScreen(root, "The farm machine cannot open",
                       "Its content file is missing or broken; the log names every fault.");
    AddProfileResetNotice(root);
    return;
  }
  KoMachineDefinition& machine = *loaded.machine;
  ApplyFarmLayout(machine.screen.json(), machine.name);

  AddPicture(root, "Background", kBackground, 0, 0, 1280, 720);
  const KoLFMachineScreen farm =
      BuildFarmMachineScreen<KoLFReels>(root, machine, {.developmentKeys = _developmentKeys});
  FrameTheReels(farm.screen);
  farm.screen.topPanel->lobby = &door;
  if (platform::Button* spin = farm.screen.bottomPanel->spinButton) spin->node().setAnchoredPosition(kSpinButtonPosition);
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  AddProfileResetNotice(root);
}

}  // namespace reelhall
