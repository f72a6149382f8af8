#include "scenes/ViredOradScene.h"

#include "panels/KoBottomPanel.h"
#include "scenes/KoGameMachines.h"
#include "themes/qbk/KoQBKReels.h"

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

}  // namespace

const KoFarmSceneLook ViredOradScene::kFarm{
    kName, kMachineFile, "farm machine",
    {kBackground, kReelsBack, kReelsFrame, kReelsX, kReelsY, kReelsWidth, kReelsHeight, kFrameBorder},
    &BuildFarmMachineScreen<KoLFReels>};

const KoFarmSceneLook ViredOradScene::kMill{
    "MelviDoran", "machines/MelviDoran.json", "mill machine",
    {"art/mill/background.svg", "art/mill/reels_back.svg", "art/mill/reels_frame.svg", kReelsX, kReelsY, kReelsWidth,
     kReelsHeight, kFrameBorder},
    &BuildFarmMachineScreen<KoQBKReels>};

void ViredOradScene::Build(platform::Node& root) const {
  // The top panel goes back to the lobby through the machine's loading screen.
  std::optional<KoMachineDefinition> machine = machine_scene::OpenMachine(
      root, _contentRoot / _look.machineFile, _look.machineTitle, FindGameMachine(_look.name)->loadingScene);
  if (!machine) return;
  machine_scene::PlaceReels(*machine, _look.art);
  const KoMachineSceneArt& art = _look.art;
  machine_scene::AddPicture(root, "Background", art.background, 0, 0, 1280, 720);
  const KoLFMachineScreen farm = _look.build(root, *machine, {.developmentKeys = _developmentKeys});
  machine_scene::FrameTheReels(farm.screen, art);
  machine_scene::FinishScene(root, farm.screen, kSpinButtonPosition);
}

}  // namespace reelhall
