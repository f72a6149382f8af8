/*
 * Builds the gems machine's scene by handing its names, pictures and a screen builder to the
 * shared scene code; the development-keys flag is read when that builder runs.
 */
#include "scenes/VivaRodiZediScene.h"

#include "scenes/KoLLGMachineScreen.h"
#include "scenes/KoMachineDressing.h"

namespace reelhall {

void VivaRodiZediScene::Build(platform::Node& root) const {
  const KoThemedScene gems{kName, kMachineFile, "The gems machine cannot open", {kBackground, kReelsBack, kReelsFrame, 30}};
  BuildThemedMachineScene(root, _contentRoot, gems, [](platform::Node& parent, const KoMachineDefinition& machine) {
    return BuildGemsMachineScreen(parent, machine, {.developmentKeys = _developmentKeys}).screen;
  });
}

}  // namespace reelhall
