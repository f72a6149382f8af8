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
#include "scenes/KoSceneDressing.h"
#include "scenes/MessageScreen.h"
#include "scenes/ProfileResetNotice.h"
#include "scenes/KoLFMachineScreen.h"

namespace reelhall {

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
  KoSceneDressing::PlaceReels(machine.screen.json(), machine.name, "farm");

  KoSceneDressing::AddPicture(root, "Background", kBackground, 0, 0, 1280, 720);
  const KoLFMachineScreen farm =
      BuildFarmMachineScreen<KoLFReels>(root, machine, {.developmentKeys = _developmentKeys});
  KoSceneDressing::FrameReels(farm.screen, kReelsBack, kReelsFrame);
  farm.screen.topPanel->lobby = &door;
  if (platform::Button* spin = farm.screen.bottomPanel->spinButton)
    spin->node().setAnchoredPosition(KoSceneDressing::SpinButtonPosition());
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  AddProfileResetNotice(root);
}

}  // namespace reelhall
