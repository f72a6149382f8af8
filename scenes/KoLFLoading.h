#pragma once

#include <string>

#include "platform/Component.h"

namespace reelhall {

class KoLFProgressBar;

// Which way the next loading screen goes.
enum class KoLoadingState {
  In = 0,   // into its machine
  Out = 1,  // back to the lobby
};

// The controller of a machine's loading screen: a second after the screen opens it loads the
// machine (direction In) or the lobby (Out), showing the progress on its bar. The farm loader's
// machine is the farm; the subclasses name theirs.
class KoLFLoading : public platform::Component {
 public:
  static constexpr const char* kLobbyScene = "GameLobby";
  static constexpr float kStartDelaySeconds = 1.0f;

  // The direction of the next loading screen, for the whole run; In at start.
  inline static KoLoadingState state = KoLoadingState::In;

  KoLFProgressBar* progressBar = nullptr;

  // Loads this screen's machine or the lobby, by `state`.
  void Load();
  void Load(const std::string& sceneName);

  // The scenes that ship with the game; every other machine is a content pack.
  static bool IsBuiltIn(const std::string& sceneName);
  // The scene this loader opens for In.
  virtual std::string machineScene() const { return "ViredOrad"; }

 protected:
  void Start() override;

 private:
  // A pack machine's scene is there once its content folder has been read at start-up.
  void LoadPackScene(const std::string& sceneName);
  void LoadWithProgress(const std::string& sceneName);
};

// The classic-seven machine's loader.
class KoCSLoading : public KoLFLoading {
 public:
  std::string machineScene() const override { return "RazidEdovu"; }
};

// The zombie machine's loader.
class KoZLLoading : public KoLFLoading {
 public:
  std::string machineScene() const override { return "Dirediruvo"; }
};

// A loader whose machine is configured with its loading scene.
class SlotSceneLoad : public KoLFLoading {
 public:
  std::string slotSceneName;
  std::string machineScene() const override { return slotSceneName; }
};

}  // namespace reelhall
