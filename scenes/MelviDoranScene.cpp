#include "scenes/MelviDoranScene.h"

#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineDressing.h"
#include "scenes/ViredOradScene.h"
#include "themes/qbk/KoQBKReels.h"

namespace reelhall {

void MelviDoranScene::Build(platform::Node& root) const {
  const KoThemedScene mill{kName, kMachineFile, "The mill machine cannot open", {kBackground, kReelsBack, kReelsFrame, 30}};
  BuildThemedMachineScene(root, _contentRoot, mill, [](platform::Node& parent, const KoMachineDefinition& machine) {
    return BuildFarmMachineScreen<KoQBKReels>(
               parent, machine, {.developmentKeys = ViredOradScene::developmentKeys(), .freeGamePlate = kFreeGamePlate})
        .screen;
  });
}

}  // namespace reelhall
