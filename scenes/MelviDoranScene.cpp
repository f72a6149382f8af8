#include "scenes/MelviDoranScene.h"

#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineDressing.h"
#include "scenes/ViredOradScene.h"
#include "themes/qbk/KoQBKReels.h"

namespace reelhall {

namespace {
// The brook-coloured horseshoe on its green plate, its figures in the mill art's outline.
const KoFreeGamePlate kMillPlate{"art/mill/free_game_plate.svg", platform::Color::FromHex(0x1A284A)};
}  // namespace

void MelviDoranScene::Build(platform::Node& root) const {
  const KoThemedScene mill{kName, kMachineFile, "The mill machine cannot open", {kBackground, kReelsBack, kReelsFrame, 30}};
  BuildThemedMachineScene(root, _contentRoot, mill, [](platform::Node& parent, const KoMachineDefinition& machine) {
    return BuildFarmMachineScreen<KoQBKReels>(
               parent, machine, {.developmentKeys = ViredOradScene::developmentKeys(), .freeGamePlate = kMillPlate})
        .screen;
  });
}

}  // namespace reelhall
