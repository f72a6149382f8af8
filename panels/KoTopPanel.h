#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "machine/KoMachinePorts.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall {

class KoBankCoinPanel;
class KoExperiencePanel;
class KoInfo;
class KoLevelUpAlert;

// Opens the coin store (`KoGameStore.Appear`); the store plugs its own in.
class IStoreOpener {
 public:
  virtual ~IStoreOpener() = default;
  virtual void OpenStore() = 0;
};

// Leaves the machine for a scene through the loading screen with the direction "out"; the
// scene manager plugs its own in.
class ILobbyOpener {
 public:
  virtual ~ILobbyOpener() = default;
  virtual void OpenLobby(const std::string& sceneName) = 0;
};

// Shows the settings pop-up; the settings screen plugs its own in.
class ISettingsOpener {
 public:
  virtual ~ISettingsOpener() = default;
  virtual void OpenSettings() = 0;
};

// The top panel of a machine screen: coin store, experience bar, coin balance, way back to the
// lobby.
class KoTopPanel : public platform::Component, public KoStoreEntrance {
 public:
  static constexpr const char* kLobbyScene = "GameLobby";

  IStoreOpener* store = nullptr;
  ILobbyOpener* lobby = nullptr;
  KoExperiencePanel* xpPanel = nullptr;
  KoBankCoinPanel* coinPanel = nullptr;

  void OnBuyCoins() override;
  void AddXPValue(float value);
  void AddCoins(int64_t coins);
  // Does nothing while the machine is busy or in free games.
  virtual void OnLobby(const std::string& sceneName);

  // The default panel across the top of the 1280x720 screen: bar, lobby button, experience bar,
  // coin balance and store button, wired to the panel's operations. The bar's pieces are made
  // here, so the panel also owns the screen's balance and experience bar.
  template <class T = KoTopPanel>
  static T& Build(platform::Node& parent, KoLevelUpAlert* levelUpAlert);

 protected:
  // The button row's holder, for variants that add buttons.
  static platform::Node& BuildTree(platform::Node& root, KoTopPanel& panel, KoLevelUpAlert* levelUpAlert);
};

// A top panel with an information button (the farm and classic-seven machines).
class KoLFTopPanel : public KoTopPanel {
 public:
  KoInfo* info = nullptr;
  // Shows the information pop-up over a 0.75 background.
  void OnInfo();
};

class KoCSTopPanel : public KoLFTopPanel {};

// The zombie machine's top panel adds a settings button.
class KoZLTopPanel : public KoLFTopPanel {
 public:
  ISettingsOpener* settings = nullptr;
  void OnSettings();
};

template <class T>
T& KoTopPanel::Build(platform::Node& parent, KoLevelUpAlert* levelUpAlert) {
  auto root = std::make_unique<platform::Node>("TopPanel");
  T& panel = root->AddComponent<T>();
  BuildTree(*root, panel, levelUpAlert);
  parent.AddChild(std::move(root));
  return panel;
}

}  // namespace reelhall
