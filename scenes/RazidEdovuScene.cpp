#include "scenes/RazidEdovuScene.h"

#include <string>

#include "machine/KoReels.h"
#include "maths/MachineLoader.h"
#include "panels/KoBottomPanel.h"
#include "platform/Button.h"
#include "platform/RectMask.h"
#include "platform/base/Log.h"
#include "scenes/KoCSMachineScreen.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/KoSceneDoors.h"
#include "scenes/KoSceneDressing.h"
#include "scenes/MessageScreen.h"
#include "scenes/ProfileResetNotice.h"
#include "themes/classic_seven/KoCSBlock.h"
#include "themes/classic_seven/KoCSFreeGameInterface.h"

namespace reelhall {

namespace {

using D = KoSceneDressing;

// The blocks stand beside the reels' frame, as tall as the reels window.
constexpr float kBlockWidth = 100;
constexpr float kBlockGap = 10;
constexpr float kBlickHeight = 70;

// A block with its shine, clipped to the block, starting above it and sweeping down.
void AddBlock(platform::Node& root, const char* name, float x) {
  platform::Node& block = D::AddPicture(root, name, RazidEdovuScene::kBlock, x, D::kReelsY, kBlockWidth, D::kReelsHeight);
  block.AddComponent<platform::RectMask>();
  platform::Node& blick = block.AddChild("Blick");
  blick.setSizeDelta({kBlockWidth, kBlickHeight});
  blick.setAnchoredPosition({0, D::kReelsHeight / 2 + KoCSBlock::kOvershoot});
  blick.AddComponent<platform::Image>(RazidEdovuScene::kBlick).setRaycastTarget(false);
  block.AddComponent<KoCSBlock>().blick = &blick;
}

}  // namespace

void RazidEdovuScene::Build(platform::Node& root) const {
  AddSceneManager(root);
  root.AddComponent<KoGame>();
  // The top panel goes back to the lobby through the machine's loading screen.
  KoLobbyDoor& door = root.AddComponent<KoLobbyDoor>(FindGameMachine(kName)->loadingScene);
  const std::filesystem::path file = _contentRoot / kMachineFile;
  KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (!loaded.machine) {
    platform::Log::Error("The classic-seven machine cannot open: " + file.string() + " has " +
                         std::to_string(loaded.errors.size()) + " fault(s); showing a message screen instead");
    BuildMessageScreen(root, "The classic-seven machine cannot open",
                       "Its content file is missing or broken; the log names every fault.");
    AddProfileResetNotice(root);
    return;
  }
  KoMachineDefinition& machine = *loaded.machine;
  D::PlaceReels(machine.screen.json(), machine.name, "classic-seven");

  platform::Node& background = D::AddPicture(root, "Background", kBackground, 0, 0, 1280, 720);
  const float left = D::kReelsX - D::kFrameBorder - kBlockGap - kBlockWidth;
  const float right = D::kReelsX + D::kReelsWidth + D::kFrameBorder + kBlockGap;
  AddBlock(root, "BlockLeft", left);
  AddBlock(root, "BlockRight", right);
  const KoCSMachineScreen cs = BuildClassicSevenMachineScreen(root, machine);
  auto& freeGameLook = background.AddComponent<KoCSFreeGameInterface>();
  freeGameLook.freeGameSprite = kFreeGameBackground;
  freeGameLook.reels = cs.screen.reels;
  D::FrameReels(cs.screen, kReelsBack, kReelsFrame);
  cs.screen.topPanel->lobby = &door;
  if (platform::Button* spin = cs.screen.bottomPanel->spinButton)
    spin->node().setAnchoredPosition(D::SpinButtonPosition());
  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
  // Opened first (`play --machine`), it tells the player when their profile was started again.
  AddProfileResetNotice(root);
}

}  // namespace reelhall
