#pragma once

#include <memory>

#include "engine/MachineLoader.h"
#include "platform/Node.h"

namespace reelhall {

class KoAlertRewardAnim;
class KoBottomPanel;
class KoFreeGamePanel;
class KoInfo;
class KoLevelUpAlert;
class KoReelAutoSpin;
class KoReels;
class KoSoundManager;
class KoTopPanel;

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
  KoInfo* info = nullptr;
  KoSoundManager* sound = nullptr;
};

// Builds a machine screen under `parent` from its definition: the reels area with the
// controller and its sibling components (auto-spin hold, expanding wilds, presentation), the
// top panel with its information button, the bottom and free-game panels, the free-game reward
// pop-up, the level-up pop-up, the information pop-up and the screen's sounds, and wires the
// spin button. A game manager is made when none runs yet. Layout and the screen's
// extra timings come from the definition's "screen" part (docs/machine-screen.md).
KoMachineScreen BuildMachineScreen(platform::Node& parent, const KoMachineDefinition& machine);

// The same with the controller class of a theme machine.
template <class Reels>
KoMachineScreen BuildMachineScreenWith(platform::Node& parent, const KoMachineDefinition& machine);

namespace detail {
KoReels& AddControllerParts(platform::Node& reelsNode, KoReels& reels);
KoMachineScreen FinishMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                    std::unique_ptr<platform::Node> reelsNode);
}  // namespace detail

template <class Reels>
KoMachineScreen BuildMachineScreenWith(platform::Node& parent, const KoMachineDefinition& machine) {
  auto reelsNode = std::make_unique<platform::Node>("Reels");
  detail::AddControllerParts(*reelsNode, reelsNode->AddComponent<Reels>());
  return detail::FinishMachineScreen(parent, machine, std::move(reelsNode));
}

}  // namespace reelhall
