#pragma once

#include <string>

#include "scenes/KoMachineScreen.h"
#include "maths/MachineLoader.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "panels/KoTopPanel.h"
#include "platform/Node.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/farm/KoLFMillBonus.h"
#include "themes/farm/KoLFReels.h"
#include "themes/farm/KoLFSymbol.h"

namespace reelhall {

// A farm machine screen: the machine screen made of the farm classes (controller, the bottom
// panel that remembers `viredOradBetStep`, the top panel with the information button, the free-game
// panel with multiplier and bet, the farm symbol) and the mill bonus over it.
struct KoLFMachineScreen {
  KoMachineScreen screen;
  KoLFReels* reels = nullptr;
  KoLFFreeGamePanel* freeGamePanel = nullptr;
  KoLFMillBonus bonus;
};

struct KoLFScreenOptions {
  // Adds KoLFDevelopmentKeys (B opens the mill bonus, F lands four bonus symbols on the next
  // spin): a development aid, off for players.
  bool developmentKeys = false;
  // The machine's own free-game plate; without a sprite the panel keeps its default.
  KoFreeGamePlate freeGamePlate{};
};

// The farm screen's classes with `Reels` as the controller (and `BottomPanel`, for a machine
// that plays on the farm's screen without its remembered bet step); the free-game panel gets its
// multiplier and bet labels.
template <class Reels = KoLFReels, class BottomPanel = KoLFBottomPanel>
KoMachineScreenFactory KoLFScreenFactory();

// The mill comes from the definition's screen part ("mill": slots and arrows); `Reels` is
// KoLFReels or a machine playing the same rules (KoQBKReels).
template <class Reels = KoLFReels>
KoLFMachineScreen BuildFarmMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                         KoLFScreenOptions options = {});

namespace detail {
// The free-game plate's labels moved clear of its emblem and the multiplier beside them (shown
// from x2 on); the zombie panel uses it as it is.
void AddMultiplierLabels(KoZLFreeGamePanel& panel);
// The same with the total bet label: a farm-style free-game panel's plate.
KoFreeGamePanel& DressFarmFreeGamePanel(KoLFFreeGamePanel& panel);
KoLFMachineScreen FinishFarmScreen(KoMachineScreen screen, const KoMachineDefinition& machine,
                                   KoLFScreenOptions options);
}  // namespace detail

template <class Reels, class BottomPanel>
KoMachineScreenFactory KoLFScreenFactory() {
  KoMachineScreenFactory factory =
      KoMachineScreenFactory::Of<Reels, BottomPanel, KoLFTopPanel, KoLFFreeGamePanel, KoLFSymbol, KoInfo>();
  factory.freeGamePanel = [](platform::Node& page) -> KoFreeGamePanel& {
    return detail::DressFarmFreeGamePanel(KoFreeGamePanel::Build<KoLFFreeGamePanel>(page));
  };
  return factory;
}

template <class Reels>
KoLFMachineScreen BuildFarmMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                         KoLFScreenOptions options) {
  return detail::FinishFarmScreen(BuildMachineScreen(parent, machine, KoLFScreenFactory<Reels>()), machine,
                                  options);
}

}  // namespace reelhall
