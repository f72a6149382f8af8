#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "machine/KoReels.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/DataFolder.h"
#include "platform/headless/Harness.h"
#include "scenes/GameScenes.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoPackScenes.h"
#include "scenes/ViredOradScene.h"
#include "state/KoGameSettings.h"
#include "support/TempFolder.h"

namespace reelhall::testing {

inline const std::filesystem::path kSourceContent = std::filesystem::path(REELHALL_SOURCE_DIR) / "content";

// The scenes of the machines that come as content packs, as if each pack had been unpacked into
// `contentRoot`: they open directly, without a fetch.
inline void RegisterPackMachinesUnpackedIn(platform::SceneManager& scenes, const std::filesystem::path& contentRoot) {
  for (const KoGameMachine& machine : kGameMachines) {
    if (KoLFLoading::IsBuiltIn(machine.machineScene)) continue;
    scenes.Register(machine.machineScene, KoPackScenes::BuilderFor(machine.machineScene, contentRoot));
  }
}

// A content folder holding one farm machine file (a copy of a test machine unless the test
// writes its own), a data folder and a profile, and the game's scenes on a headless engine.
class SceneFixture {
 public:
  SceneFixture() {
    platform::DataFolder::SetOverride(_data.path());
    std::filesystem::create_directories(machineFile().parent_path());
    profile.Awake();
  }
  ~SceneFixture() { platform::DataFolder::SetOverride(std::nullopt); }

  std::filesystem::path contentRoot() const { return _content.path(); }
  std::filesystem::path machineFile() const { return _content.path() / "machines/ViredOrad.json"; }
  // A test machine without its own layout, so the farm screen's applies.
  void UseTestMachine() {
    std::ifstream in(kSourceContent / "machines/TestLines.json");
    nlohmann::json machine = nlohmann::json::parse(in);
    machine.erase("screen");
    WriteMachine(machine.dump());
  }
  void WriteMachine(const std::string& text) { std::ofstream(machineFile(), std::ios::binary) << text; }

  // Registers the scenes and opens `scene` (the farm machine unless told), then lets its screen
  // start.
  void Open(const char* scene = ViredOradScene::kName) { OpenFrom(contentRoot(), scene); }
  // The same with the machines and art of `content` (the source tree's: the shipped machines).
  void OpenFrom(const std::filesystem::path& content, const char* scene) {
    RegisterGameScenes(harness.engine().scenes(), content);
    RegisterPackMachinesUnpackedIn(harness.engine().scenes(), content);
    harness.engine().scenes().LoadNow(scene);
    harness.advanceFrames(2);
  }

  KoReels& reels() { return *KoReels::instance(); }
  KoBottomPanel& panel() { return dynamic_cast<KoBottomPanel&>(*reels().basePanel); }

  void KeyDown(platform::Key key) { Send(platform::InputEvent::Kind::KeyDown, key); }
  void KeyUp(platform::Key key) { Send(platform::InputEvent::Kind::KeyUp, key); }

 private:
  void Send(platform::InputEvent::Kind kind, platform::Key key) {
    platform::InputEvent event;
    event.kind = kind;
    event.key = key;
    harness.engine().input().Dispatch(event);
    harness.advanceFrames(1);
  }

  TempFolder _data;
  TempFolder _content;

 public:
  KoGameSettings profile;
  platform::Harness harness;
};

}  // namespace reelhall::testing
