#include "scenes/NovaLirudiScene.h"

#include <nlohmann/json.hpp>

#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "panels/KoTopPanel.h"
#include "platform/Image.h"
#include "platform/Sequence.h"
#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineDressing.h"
#include "themes/moon/KoSBWMSymbol.h"

namespace reelhall {

namespace {

// The moon screen's layout in design units: 5 x 4 square cells of 120 between the top bar
// (90 high) and the bottom bar (130 high), the frame 26 wider on every side; the strike row
// stands left of the frame.
constexpr float kMoonCell = 120;
constexpr KoReelsWindow kMoonReels{(1280 - 5 * kMoonCell) / 2, 140, 5 * kMoonCell, 4 * kMoonCell};
constexpr float kMoonFrameBorder = 26;
// The full moon on the night plate, its figures in the night's ink.
const KoFreeGamePlate kMoonPlate{"art/moon/free_game_plate.svg", platform::Color::FromHex(0x1B2350)};

KoMachineScreenFactory MoonScreenFactory() {
  KoMachineScreenFactory factory =
      KoMachineScreenFactory::Of<KoSBWMReels, KoBottomPanel, KoLFTopPanel, KoLFFreeGamePanel, KoSBWMSymbol, KoInfo>();
  factory.freeGamePanel = [](platform::Node& page) -> KoFreeGamePanel& {
    KoLFFreeGamePanel& panel = KoFreeGamePanel::Build<KoLFFreeGamePanel>(page);
    panel.setPlate(kMoonPlate);
    return detail::DressFarmFreeGamePanel(panel);
  };
  return factory;
}

}  // namespace

KoSBWMMachineScreen BuildMoonMachineScreen(platform::Node& parent, const KoMachineDefinition& machine) {
  KoSBWMMachineScreen moon;
  moon.screen = BuildMachineScreen(parent, machine, MoonScreenFactory());
  moon.reels = dynamic_cast<KoSBWMReels*>(moon.screen.reels);
  moon.freeGamePanel = dynamic_cast<KoLFFreeGamePanel*>(moon.screen.freeGamePanel);
  const platform::Node& reelsNode = moon.screen.reels->node();
  const platform::Vec2 at = reelsNode.anchoredPosition(), size = reelsNode.sizeDelta();
  KoBankCoinPanel* coins = moon.screen.topPanel ? moon.screen.topPanel->coinPanel : nullptr;
  moon.bonus = BuildMoonBonus(*moon.screen.root, at.x, at.y, size.x, size.y, coins, moon.screen.reels);
  // The strike row and the finishing text stand right above the reels, under the panels and
  // pop-ups.
  moon.bonus.overlay->SetSiblingIndex(reelsNode.GetSiblingIndex() + 1);
  if (KoSBWMReels* reels = moon.reels) {
    reels->alert = moon.bonus.startAlert;
    reels->StrikeBox = moon.bonus.strikeBox;
    reels->moonGameFinishText = moon.bonus.finishText;
    reels->bonusOverlay = moon.bonus.overlay;
  }
  return moon;
}

void NovaLirudiScene::Build(platform::Node& root) const {
  KoThemedScene scene{kName, kMachineFile, "The moon machine cannot open",
                      {kBackground, kReelsBack, kReelsFrame, kMoonFrameBorder}};
  scene.reels = kMoonReels;
  const std::optional<KoMachineScreen> screen =
      BuildThemedMachineScene(root, _contentRoot, scene, [](platform::Node& parent, const KoMachineDefinition& machine) {
        return BuildMoonMachineScreen(parent, machine).screen;
      });
  // The bonus swaps the background and the plate behind the reels for their bonus pictures.
  KoSBWMReels* reels = screen ? dynamic_cast<KoSBWMReels*>(screen->reels) : nullptr;
  if (!reels) return;
  reels->Background = root.Find("Background")->GetComponent<platform::Image>();
  reels->ReelsBackground = screen->root->Find("ReelsBack")->GetComponent<platform::Image>();
  reels->BackgroundMain = kBackground;
  reels->BackgroundBonus = kBackgroundBonus;
  reels->ReelsBackgroundMain = kReelsBack;
  reels->ReelsBackgroundBonus = kReelsBackBonus;
}

}  // namespace reelhall
