/*
 * Puts together a loading screen: the app's managers, the game component, a picture stretched over
 * the root, a progress bar and a loader chosen by the machine's kind.
 */
#include "scenes/LoadingScene.h"

#include "platform/Image.h"
#include "scenes/KoGameScaler.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoLFProgressBar.h"
#include "scenes/KoSceneDoors.h"

namespace reelhall {
namespace {

KoLFLoading& AddLoader(platform::Node& root, const KoGameMachine& machine) {
  switch (machine.loader) {
    case KoLoaderKind::Farm:
      return root.AddComponent<KoLFLoading>();
    case KoLoaderKind::ClassicSeven:
      return root.AddComponent<KoCSLoading>();
    case KoLoaderKind::Zombie:
      return root.AddComponent<KoZLLoading>();
    case KoLoaderKind::Slot:
      break;
  }
  // The slot kind leaves the switch and lands here; this loader is also told which machine scene
  // it loads.
  SlotSceneLoad& loader = root.AddComponent<SlotSceneLoad>();
  loader.slotSceneName = machine.machineScene;
  return loader;
}

}  // namespace

void LoadingScene::Build(platform::Node& root) const {
  AddAppManagers(root);
  root.AddComponent<KoGame>();
  platform::Node& picture = root.AddChild("Background");
  picture.StretchToParent();
  picture.AddComponent<platform::Image>(_machine.loadingArt).setRaycastTarget(false);

  KoLFProgressBar& bar = KoLFProgressBar::Build(root, 720, 48, kCaption);
  bar.node().setAnchoredPosition({0, -270});
  // Added last, because the loader is handed the bar and so needs it built first.
  AddLoader(root, _machine).progressBar = &bar;
}

}  // namespace reelhall
