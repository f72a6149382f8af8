#include "scenes/ViredOradScene.h"

#include "engine/MachineLoader.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "scenes/KoMachineKeyboard.h"
#include "scenes/MessageScreen.h"

namespace reelhall {

void ViredOradScene::Build(platform::Node& root) const {
  const std::filesystem::path file = _contentRoot / kMachineFile;
  const KoMachineLoadResult loaded = MachineLoader::FromFile(file);
  if (!loaded.machine) {
    platform::Log::Error("The farm machine cannot open: " + file.string() + " is not usable (" +
                         std::to_string(loaded.errors.size()) + " faults); showing a message screen instead");
    BuildMessageScreen(root, "The farm machine cannot open",
                       "Its content file is missing or broken; the log names every fault.");
    return;
  }

  platform::Node& background = root.AddChild("Background");
  background.StretchToParent();
  background.AddComponent<platform::Image>(kBackground).setRaycastTarget(false);

  platform::Node& loading = root.AddChild("Loading");
  loading.setSizeDelta({600, 60});
  auto& text = loading.AddComponent<platform::Text>("Loading");
  text.setFontSize(40);
  text.setBold(true);

  root.AddChild("Keyboard").AddComponent<KoMachineKeyboard>();
}

}  // namespace reelhall
