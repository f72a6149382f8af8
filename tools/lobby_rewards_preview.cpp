// The lobby's free-coin rewards on their own, in a window, until the lobby scene exists: a
// coin balance, a bottom bar with the wheel and the present, and the pop-up layer, wired by
// AddLobbyRewards as the lobby will wire them. Built with the game (target lobby_rewards_preview):
//   lobby_rewards_preview DATA_DIR [--offscreen] [--screenshot FILE --after SECONDS] [--open-wheel]
// --open-wheel collects the day's reward and opens the wheel at once (for its screenshot).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "lobby/KoBonusWheel.h"
#include "lobby/KoLobbyDailyReward.h"
#include "lobby/KoLobbyRewards.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/base/DataFolder.h"
#include "platform/sdl/SdlBackend.h"
#include "sound/KoSoundManager.h"
#include "state/KoGameSettings.h"
#include "state/KoTimerManager.h"

using namespace reelhall;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " DATA_DIR [--offscreen] [--screenshot FILE --after SECONDS] [--open-wheel]\n";
    return 2;
  }
  // Set before the settings and timers wake, so the folder is already in force when they start.
  platform::DataFolder::SetOverride(std::filesystem::path(argv[1]));
  platform::SdlOptions options;
  options.contentRoot = std::filesystem::path(REELHALL_SOURCE_DIR) / "content";
  options.title = "Reelhall: lobby rewards";
  std::filesystem::path screenshot;
  double after = 1;
  bool openWheel = false;
  // Options begin after DATA_DIR. One that lacks its value fails the i + 1 < argc test and is
  // passed over, as an unknown word is; ++i steps past a value once it is read.
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--offscreen") {
      // SDL reads this variable when its video starts, so it has to be set before the backend is
      // created.
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      options.offscreen = options.hidden = options.softwareRenderer = true;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--after" && i + 1 < argc) {
      // Text that is not a number gives 0, which takes the screenshot on the first frame.
      after = std::atof(argv[++i]);
    } else if (arg == "--open-wheel") {
      openWheel = true;
    }
  }
  auto backend = platform::SdlBackend::Create(options);
  if (!backend) return 1;
  // Taken before the pointer moves into the engine, because the frame callback still needs the SDL
  // backend for SaveScreenshot.
  platform::SdlBackend& sdl = *backend;

  KoGameSettings profile;
  profile.Awake();
  KoTimerManager timers;
  timers.Awake();
  platform::Engine engine(std::move(backend));
  engine.time().setTargetFrameRate(60);
  // The updater keeps a reference to timers, which is declared before the engine and so is
  // destroyed after it.
  engine.AddUpdater([&] { timers.Update(); });
  KoSoundManager::RegisterSynthesizedClips(engine.audio());

  // Filled in when the scene is built. LoadNow has to come before Run, whose callback uses this
  // pointer.
  KoLobbyRewards* rewards = nullptr;
  engine.scenes().Register("GameLobby", [&](platform::Node& root) {
    root.AddComponent<platform::Image>("art/farm/background.svg");
    platform::Node& top = root.AddChild("TopBar");
    top.setAnchors({0, 1}, {1, 1});
    top.setSizeDelta({0, 90});
    // Half the bar's height of 90, so its upper edge meets the top of the screen; the bottom bar
    // does the same with 65 of 130.
    top.setAnchoredPosition({0, -45});
    top.AddComponent<platform::Image>("art/ui/top_bar.svg");
    KoBankCoinPanel& coins = KoBankCoinPanel::Build(top);
    platform::Node& bar = root.AddChild("BottomBar");
    bar.setAnchors({0, 0}, {1, 0});
    bar.setSizeDelta({0, 130});
    bar.setAnchoredPosition({0, 65});
    bar.AddComponent<platform::Image>("art/ui/bottom_bar.svg");
    platform::Node& wheelPlace = bar.AddChild("WheelPlace");
    wheelPlace.setSizeDelta({150, 150});
    wheelPlace.setAnchoredPosition({-420, 20});
    platform::Node& presentPlace = bar.AddChild("PresentPlace");
    presentPlace.setSizeDelta({150, 150});
    presentPlace.setAnchoredPosition({420, 20});
    // Added last, so the pop-ups lie over both bars.
    platform::Node& popUps = root.AddChild("LobbyPopUps");
    popUps.StretchToParent();
    rewards = &AddLobbyRewards(wheelPlace, presentPlace, popUps, &coins);
  });
  engine.scenes().LoadNow("GameLobby");

  int frame = 0;
  engine.Run([&] {
    ++frame;
    // The count is 1 on the first call, so this happens once, on the third, after the scene has
    // had two frames.
    if (openWheel && frame == 3) {
      // If the day's reward can't be collected, for example because it already was, the wheel
      // opens without it.
      if (rewards->dailyReward->collect->IsInteractable()) rewards->dailyReward->OnCollect();
      rewards->wheel->Appear();
    }
    // Unscaled time keeps the wait in real seconds whatever the game's time scale. Returning false
    // ends the run whether or not the file was saved.
    if (!screenshot.empty() && engine.time().unscaledTime() >= after) {
      const bool saved = sdl.SaveScreenshot(screenshot);
      std::cerr << (saved ? "saved " : "could not save ") << screenshot << "\n";
      return false;
    }
    return !engine.quitRequested();
  });
  return 0;
}
