#include "scenes/KoLFLoading.h"

#include "platform/Engine.h"
#include "platform/Sequence.h"
#include "platform/base/Log.h"
#include "scenes/KoLFProgressBar.h"
#include "scenes/KoSceneManager.h"

namespace reelhall {

bool KoLFLoading::IsBuiltIn(const std::string& sceneName) {
  return sceneName == "VivaRodiZedi" || sceneName == "ViredOrad" || sceneName == kLobbyScene;
}

void KoLFLoading::Start() {
  platform::Sequences(node()).DelayedCall(kStartDelaySeconds, [this] { Load(); });
}

void KoLFLoading::Load() { Load(state == KoLoadingState::In ? machineScene() : std::string(kLobbyScene)); }

void KoLFLoading::Load(const std::string& sceneName) {
  if (engine()) engine()->sequences().CancelAll(node());
  if (IsBuiltIn(sceneName)) {
    LoadWithProgress(sceneName);
  } else {
    LoadPackScene(sceneName);
  }
}

void KoLFLoading::LoadPackScene(const std::string& sceneName) {
  if (engine() && engine()->scenes().CanLoad(sceneName)) {
    LoadWithProgress(sceneName);
    return;
  }
  platform::Log::Error("The machine '" + sceneName + "' is not on this device; back to the lobby");
  Load(kLobbyScene);
}

void KoLFLoading::LoadWithProgress(const std::string& sceneName) {
  KoSceneManager* scenes = KoSceneManager::instance();
  if (!scenes) {
    platform::Log::Error("No scene manager runs; the loading screen stays");
    return;
  }
  platform::NodeRef bar = progressBar ? progressBar->node().ref() : platform::NodeRef{};
  KoLFProgressBar* target = progressBar;
  scenes->LoadScene(sceneName, [bar, target](float progress, bool) {
    if (bar.get()) target->SetValue(progress);
  });
}

}  // namespace reelhall
