#include "scenes/DirediruvoScene.h"

#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoMachineSceneFrame.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/KoZLMachineScreen.h"

namespace reelhall {

void DirediruvoScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  // The top panel goes back to the lobby through the zombie machine's loading screen.
  KoLobbyDoor& door = root.AddComponent<KoLobbyDoor>(FindGameMachine(kName)->loadingScene);
  std::optional<KoMachineDefinition> machine =
      KoMachineSceneFrame::LoadOrExplain(root, _contentRoot / kMachineFile, "The zombie machine");
  if (!machine) return;
  KoMachineSceneFrame::PlaceReels(*machine);
  const KoMachineSceneArt art{kBackground, kReelsBack, kReelsFrame};
  KoMachineSceneFrame::AddBackground(root, art);
  const KoZLMachineScreen zombie = BuildZombieMachineScreen(root, *machine);
  KoMachineSceneFrame::FrameTheReels(zombie.screen, art);
  zombie.screen.topPanel->lobby = &door;
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
}

}  // namespace reelhall
