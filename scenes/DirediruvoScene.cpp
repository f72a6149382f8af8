/*
 * Builds the zombie machine's scene by giving the shared themed-scene builder a name, a content
 * file and art paths, plus a callback that builds the machine screen from the parsed definition.
 */
#include "scenes/DirediruvoScene.h"

#include "scenes/KoMachineDressing.h"
#include "scenes/KoZLMachineScreen.h"

namespace reelhall {

void DirediruvoScene::Build(platform::Node& root) const {
  const KoThemedScene zombie{kName, kMachineFile, "The zombie machine cannot open",
                             {kBackground, kReelsBack, kReelsFrame, 30}};
  BuildThemedMachineScene(root, _contentRoot, zombie, [](platform::Node& parent, const KoMachineDefinition& machine) {
    return BuildZombieMachineScreen(parent, machine).screen;
  });
}

}  // namespace reelhall
