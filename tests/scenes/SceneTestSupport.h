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
#include "scenes/ViredOradScene.h"
#include "state/KoGameSettings.h"
#include "support/TempFolder.h"

namespace reelhall::testing {

inline const std::filesystem::path kSourceContent = std::filesystem::path(REELHALL_SOURCE_DIR) / "content";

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
  void Open(const char* scene = ViredOradScene::kName) {
    RegisterGameScenes(harness.engine().scenes(), contentRoot());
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
