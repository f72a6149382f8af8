#pragma once

#include <string>

#include "lobby/KoLobbyScrollView.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall {

class KoLobbyNotice;

// Opens a machine's loading screen with the direction "in"; the scene builder plugs its own in.
class IKoMachineOpener {
 public:
  virtual ~IKoMachineOpener() = default;
  // False for a machine that cannot be played on this device (yet).
  virtual bool CanOpen(const std::string& sceneName) const = 0;
  virtual void OpenMachine(const std::string& sceneName) = 0;
};

// The lobby's controller: one tile per machine in a toggle group; switching a tile on opens its
// machine and remembers it, and the next visit highlights that tile again without opening it.
class KoGameLobby : public platform::Component {
 public:
  static constexpr const char* kSceneName = "GameLobby";
  static constexpr const char* kPopUps = "LobbyPopUps";
  static constexpr const char* kTopBar = "TopBar";
  static constexpr const char* kComingSoonText = "Coming soon";

  platform::Node* themesContent = nullptr;
  IKoMachineOpener* opener = nullptr;
  KoLobbyNotice* notice = nullptr;

  bool onload() const { return _onload; }
  // Switches on the tile of the profile's `selectedTheme`, if there is one; it opens nothing.
  void FindLastSelectedTheme();
  // A tile's toggle changed (`sender` is the tile's node).
  void OnPlay(platform::Node& sender);
  // The tile closing the list: nothing to open.
  void OnComingSoon() {}

  // The lobby screen under `root`: background, balance and level, the tiles of `list` under
  // themesContent, the bottom bar with the wheel's and the present's places, and the pop-up
  // layer over everything.
  static KoGameLobby& Build(platform::Node& root, const KoLobbyScrollView& list, IKoMachineOpener* opener);

 protected:
  void Start() override { FindLastSelectedTheme(); }

 private:
  bool _onload = true;
};

}  // namespace reelhall
