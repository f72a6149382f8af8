#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "machine/KoSymbol.h"
#include "maths/MachineLoader.h"
#include "panels/KoAlert.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoFreeGamePanel.h"
#include "panels/KoInfo.h"
#include "panels/KoTopPanel.h"
#include "platform/Node.h"

namespace reelhall {

class KoAlertRewardAnim;
class KoBankCoinPanel;
class KoBigWinAlert;
class KoExperiencePanel;
class KoGameStore;
class KoFrontLayers;
class KoLevelUpAlert;
class KoReelAutoSpin;
class KoReels;
class KoSoundManager;

// The pieces of a built machine screen, for the screen's own wiring and for tests.
struct KoMachineScreen {
  platform::Node* root = nullptr;
  KoReels* reels = nullptr;
  KoReelAutoSpin* autoSpin = nullptr;
  KoBottomPanel* bottomPanel = nullptr;
  KoTopPanel* topPanel = nullptr;
  KoFreeGamePanel* freeGamePanel = nullptr;
  KoAlertRewardAnim* rewardAlert = nullptr;
  KoLevelUpAlert* levelUpAlert = nullptr;
  KoBigWinAlert* bigWinAlert = nullptr;
  KoInfo* info = nullptr;
  KoGameStore* store = nullptr;  // the coin store, opened by the top panel and the spin cycle
  KoSoundManager* sound = nullptr;
  // Everything up in front of this screen (its pop-ups, a theme's bonus game): the controller
  // holds the spin cycle while one is up.
  KoFrontLayers* frontLayers = nullptr;
  // The machine's own board and title ribbon for its pop-ups ("rewardAlert"), for the pop-ups
  // a theme adds.
  KoAlertArt alertArt;
};

// What a machine screen is made of. A theme machine names its own classes with Of<...>() and
// may replace one maker to dress its piece (the farm free-game panel adds its labels).
struct KoMachineScreenFactory {
  // The controller on the reels node.
  std::function<KoReels&(platform::Node& reelsNode)> reels;
  // A top panel with an information button (a KoLFTopPanel) also gets the information pop-up.
  std::function<KoTopPanel&(platform::Node& parent)> topPanel;
  std::function<KoBottomPanel&(platform::Node& parent, KoBankCoinPanel* coins, KoExperiencePanel* xp,
                               KoReels* reels)>
      bottomPanel;
  std::function<KoFreeGamePanel&(platform::Node& freeGamePage)> freeGamePanel;
  std::function<KoInfo&(platform::Node& parent)> info;
  // The symbol of every reel node; it may be called after the screen is built (free-game overlays).
  std::function<std::unique_ptr<KoSymbol>(KoSymbol::Data data)> symbol;

  template <class Reels = KoReels, class BottomPanel = KoBottomPanel, class TopPanel = KoLFTopPanel,
            class FreeGamePanel = KoFreeGamePanel, class Symbol = KoSymbol, class Info = KoInfo>
  static KoMachineScreenFactory Of();
};

// Builds a machine screen under `parent` from its definition: the reels area with the
// controller and its sibling components (auto-spin hold, expanding wilds, presentation), the
// page view with the bottom panel on its base-game page and the free-game panel on its
// free-game page, the top panel with its information button, the free-game reward pop-up, the
// level-up pop-up, the big-win celebration, the information pop-up (pay table and help page)
// and the screen's sounds, and wires the spin button.
// A game manager is made when none runs yet. Layout and the screen's extra timings come from
// the definition's "screen" part (docs/machine-screen.md).
KoMachineScreen BuildMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                   const KoMachineScreenFactory& factory = KoMachineScreenFactory::Of());

// The standard screen with the controller class of a theme machine.
template <class Reels>
KoMachineScreen BuildMachineScreenWith(platform::Node& parent, const KoMachineDefinition& machine) {
  return BuildMachineScreen(parent, machine, KoMachineScreenFactory::Of<Reels>());
}

// The reels node's components besides the controller.
void AddControllerParts(platform::Node& reelsNode);

template <class Reels, class BottomPanel, class TopPanel, class FreeGamePanel, class Symbol, class Info>
KoMachineScreenFactory KoMachineScreenFactory::Of() {
  KoMachineScreenFactory f;
  f.reels = [](platform::Node& reelsNode) -> KoReels& {
    KoReels& reels = reelsNode.AddComponent<Reels>();
    AddControllerParts(reelsNode);
    return reels;
  };
  f.topPanel = [](platform::Node& parent) -> KoTopPanel& { return KoTopPanel::Build<TopPanel>(parent, nullptr); };
  f.bottomPanel = [](platform::Node& parent, KoBankCoinPanel* coins, KoExperiencePanel* xp,
                     KoReels* reels) -> KoBottomPanel& {
    return KoBottomPanel::Build<BottomPanel>(parent, coins, xp, reels);
  };
  f.freeGamePanel = [](platform::Node& page) -> KoFreeGamePanel& { return KoFreeGamePanel::Build<FreeGamePanel>(page); };
  f.info = [](platform::Node& parent) -> KoInfo& { return KoInfo::Build<Info>(parent); };
  f.symbol = [](KoSymbol::Data data) -> std::unique_ptr<KoSymbol> { return std::make_unique<Symbol>(std::move(data)); };
  return f;
}

}  // namespace reelhall
