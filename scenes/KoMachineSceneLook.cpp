/*
 * Opens a machine scene and gives its screen the shared look. The steps depend on each other
 * through the root node and the definition: opening leaves the lobby door on the root, placing the
 * reels writes their area into the definition's screen part, and the screen builder reads that
 * area for the reels node. Framing and finishing need the built screen, so they come last.
 */
#include "scenes/KoMachineSceneLook.h"

#include <nlohmann/json.hpp>

#include <string>

#include "machine/KoReels.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/MessageScreen.h"
#include "scenes/ProfileResetNotice.h"

namespace reelhall::machine_scene {

std::optional<KoMachineDefinition> OpenMachine(platform::Node& root, const std::filesystem::path& file,
                                               const char* machineTitle, const char* loadingScene) {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  root.AddComponent<KoLobbyDoor>(loadingScene);
  // The scene parts above are added before the file is read, so the message screen has them too.
  // On nullopt that screen already stands under the root, and the caller must not build a machine
  // screen.
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (loaded.machine) return std::move(*loaded.machine);
  const std::string heading = std::string("The ") + machineTitle + " cannot open";
  platform::Log::Error(heading + ": " + file.string() + " has " + std::to_string(loaded.errors.size()) +
                       " fault(s); showing a message screen instead");
  BuildMessageScreen(root, heading, "Its content file is missing or broken; the log names every fault.");
  AddProfileResetNotice(root);
  return std::nullopt;
}

void PlaceReels(KoMachineDefinition& machine, const KoMachineSceneArt& art) {
  nlohmann::json& screen = machine.screen.json();
  const nlohmann::json area = {
      {"x", art.reelsX}, {"y", art.reelsY}, {"width", art.reelsWidth}, {"height", art.reelsHeight}};
  if (screen.contains("reelsArea") && screen["reelsArea"] != area) {
    platform::Log::Info("Machine " + machine.name + ": its screen places the reels itself; screen.reelsArea is not used");
  }
  // Must run before BuildMachineScreen, which reads this area once while it builds the reels node.
  // A null screen part becomes an object here.
  screen["reelsArea"] = area;
}

platform::Node& AddPicture(platform::Node& parent, const char* name, const char* sprite, float x, float y, float width,
                           float height) {
  platform::Node& node = parent.AddChild(name);
  // With anchors and pivot all at the lower left corner, the position is the picture's own corner
  // and the size delta its full size.
  node.setAnchors({0, 0}, {0, 0});
  node.setPivot({0, 0});
  node.setAnchoredPosition({x, y});
  node.setSizeDelta({width, height});
  node.AddComponent<platform::Image>(sprite).setRaycastTarget(false);
  return node;
}

platform::Node& FrameTheReels(const KoMachineScreen& screen, const KoMachineSceneArt& art) {
  platform::Node& reels = screen.reels->node();
  const float x = reels.anchoredPosition().x, y = reels.anchoredPosition().y;
  const float w = reels.sizeDelta().x, h = reels.sizeDelta().y;
  platform::Node& back = AddPicture(*screen.root, "ReelsBack", art.reelsBack, x, y, w, h);
  // The plate takes the reels' index and pushes them up by one, so the index is read again for the
  // frame: reels at 0 end as plate 0, reels 1, frame 2.
  back.SetSiblingIndex(reels.GetSiblingIndex());
  const float border = art.frameBorder;
  // With x 100, w 800 and a border of 20 the frame starts at 80 and is 840 wide, ending at 920, 20
  // past the window's edge at 900.
  platform::Node& frame =
      AddPicture(*screen.root, "ReelsFrame", art.reelsFrame, x - border, y - border, w + 2 * border, h + 2 * border);
  frame.SetSiblingIndex(reels.GetSiblingIndex() + 1);
  return back;
}

void FinishScene(platform::Node& root, const KoMachineScreen& screen, platform::Vec2 spinButton) {
  // The door is found on the root that OpenMachine was given, so both calls need the same node.
  if (auto* door = root.GetComponent<KoLobbyDoor>()) screen.topPanel->lobby = door;
  if (platform::Button* spin = screen.bottomPanel->spinButton) spin->node().setAnchoredPosition(spinButton);
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  AddProfileResetNotice(root);
}

}  // namespace reelhall::machine_scene
