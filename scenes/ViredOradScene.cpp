#include "scenes/ViredOradScene.h"

#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoMachineSceneFrame.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/ProfileResetNotice.h"

namespace reelhall {

void ViredOradScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  // The top panel goes back to the lobby through the farm's loading screen.
  KoLobbyDoor& door = root.AddComponent<KoLobbyDoor>(FindGameMachine(kName)->loadingScene);
  std::optional<KoMachineDefinition> machine =
      KoMachineSceneFrame::LoadOrExplain(root, _contentRoot / kMachineFile, "The farm machine");
  if (!machine) {
    AddProfileResetNotice(root);
    return;
  }
  KoMachineSceneFrame::PlaceReels(*machine);
  const KoMachineSceneArt art{kBackground, kReelsBack, kReelsFrame};
  KoMachineSceneFrame::AddBackground(root, art);
  const KoLFMachineScreen farm =
      BuildFarmMachineScreen<KoLFReels>(root, *machine, {.developmentKeys = _developmentKeys});
  KoMachineSceneFrame::FrameTheReels(farm.screen, art);
  farm.screen.topPanel->lobby = &door;
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  AddProfileResetNotice(root);
}

}  // namespace reelhall
