#include "scenes/NovaLirudiScene.h"

#include <nlohmann/json.hpp>

#include "panels/KoBottomPanel.h"
#include "panels/KoInfo.h"
#include "panels/KoTopPanel.h"
#include "platform/Image.h"
#include "platform/Sequence.h"
#include "scenes/KoGameMachines.h"
#include "scenes/KoLFMachineScreen.h"
#include "scenes/KoMachineSceneLook.h"
#include "themes/moon/KoSBWMSymbol.h"

namespace reelhall {

namespace {

// The moon screen's layout in design units: 5 x 4 square cells of 120 between the top bar
// (90 high) and the bottom bar (130 high), the frame 26 wider on every side; the strike row
// stands left of the frame.
constexpr float kMoonCell = 120;
constexpr float kMoonReelsWidth = 5 * kMoonCell, kMoonReelsHeight = 4 * kMoonCell;
constexpr float kMoonReelsX = (1280 - kMoonReelsWidth) / 2;
constexpr float kMoonReelsY = 140;
constexpr float kMoonFrameBorder = 26;
const platform::Vec2 kMoonSpinButton{535, KoBottomPanel::kSpinButtonLift};

const KoMachineSceneArt kMoonArt{NovaLirudiScene::kBackground,
                                 NovaLirudiScene::kReelsBack,
                                 NovaLirudiScene::kReelsFrame,
                                 kMoonReelsX,
                                 kMoonReelsY,
                                 kMoonReelsWidth,
                                 kMoonReelsHeight,
                                 kMoonFrameBorder};

KoMachineScreenFactory MoonScreenFactory() {
  KoMachineScreenFactory factory =
      KoMachineScreenFactory::Of<KoSBWMReels, KoBottomPanel, KoLFTopPanel, KoLFFreeGamePanel, KoSBWMSymbol, KoInfo>();
  factory.freeGamePanel = detail::BuildFarmFreeGamePanel;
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
  std::optional<KoMachineDefinition> machine = machine_scene::OpenMachine(
      root, _contentRoot / kMachineFile, "moon machine", FindGameMachine(kName)->loadingScene);
  if (!machine) return;
  machine_scene::PlaceReels(*machine, kMoonArt);
  platform::Node& background = machine_scene::AddPicture(root, "Background", kBackground, 0, 0, 1280, 720);
  const KoSBWMMachineScreen moon = BuildMoonMachineScreen(root, *machine);
  platform::Node& back = machine_scene::FrameTheReels(moon.screen, kMoonArt);
  if (KoSBWMReels* reels = moon.reels) {
    reels->Background = background.GetComponent<platform::Image>();
    reels->ReelsBackground = back.GetComponent<platform::Image>();
    reels->BackgroundMain = kBackground;
    reels->BackgroundBonus = kBackgroundBonus;
    reels->ReelsBackgroundMain = kReelsBack;
    reels->ReelsBackgroundBonus = kReelsBackBonus;
  }
  machine_scene::FinishScene(root, moon.screen, kMoonSpinButton);
}

}  // namespace reelhall
