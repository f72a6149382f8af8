#include "scenes/ViredOradScene.h"

#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineDressing.h"

namespace reelhall {

void ViredOradScene::Build(platform::Node& root) const {
  const KoThemedScene farm{kName, kMachineFile, "The farm machine cannot open", {kBackground, kReelsBack, kReelsFrame, 30}};
  BuildThemedMachineScene(root, _contentRoot, farm, [](platform::Node& parent, const KoMachineDefinition& machine) {
    return BuildFarmMachineScreen<KoLFReels>(parent, machine, {.developmentKeys = _developmentKeys}).screen;
  });
}

}  // namespace reelhall
