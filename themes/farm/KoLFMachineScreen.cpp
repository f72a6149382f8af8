/*
 * Turns a finished standard machine screen into a farm one. FinishFarmScreen swaps the free-game
 * panel, builds the mill bonus over the screen, then joins the controller to the bonus's start
 * pop-up. The pointers in the screen and in the controller must both follow the swap, as the old
 * panel is destroyed.
 */
#include "themes/farm/KoLFMachineScreen.h"

#include "panels/KoTopPanel.h"
#include "platform/Text.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/farm/KoLFMillLayout.h"

namespace reelhall {

namespace {

platform::Text& AddPlateLabel(platform::Node& plate, const char* name, platform::Vec2 position, float size) {
  platform::Node& n = plate.AddChild(name);
  n.setSizeDelta({150, 40});
  n.setAnchoredPosition(position);
  platform::Text& text = n.AddComponent<platform::Text>("0");
  text.setFontSize(size);
  text.setBold(true);
  text.setColor(platform::Color::FromHex(0xFFC83D));
  text.setOutline(platform::Color::FromHex(0x5A2A99), 2);
  return text;
}

// The standard free-game panel counts wins once; the farm one multiplies them, so it takes the
// standard one's place on the free-game page.
KoLFFreeGamePanel& ReplaceFreeGamePanel(KoMachineScreen& screen) {
  // The parent is read before Destroy, while the old panel can still be asked for it.
  platform::Node& page = *screen.freeGamePanel->node().parent();
  screen.freeGamePanel->node().Destroy();
  KoLFFreeGamePanel& panel = KoFreeGamePanel::Build<KoLFFreeGamePanel>(page);
  platform::Node& plate = *panel.freeSpinNode;
  panel.multiplierLabel = &AddPlateLabel(plate, "Multiplier", {-190, 70}, 34);
  panel.multiplierNode = &panel.multiplierLabel->node();
  // Hidden until ShowMultiplier gets 2 or more.
  panel.multiplierNode->SetActive(false);
  panel.totalBetLabel = &AddPlateLabel(plate, "TotalBet", {190, 70}, 24);
  screen.freeGamePanel = &panel;
  screen.reels->freeGamePanel = &panel;
  return panel;
}

}  // namespace

namespace detail {

KoLFMachineScreen FinishFarmScreen(KoMachineScreen screen, const KoMachineDefinition& machine,
                                   KoLFScreenOptions options) {
  KoLFMachineScreen farm;
  // Null when the controller is not a KoLFReels; the screen is still built, but without the pop-up
  // link and the development keys.
  farm.reels = dynamic_cast<KoLFReels*>(screen.reels);
  farm.freeGamePanel = &ReplaceFreeGamePanel(screen);
  KoBankCoinPanel* coins = screen.topPanel ? screen.topPanel->coinPanel : nullptr;
  farm.bonus = BuildMillBonus(*screen.root, KoLFMillLayout::FromScreen(machine.screen, machine.name), coins,
                              screen.reels);
  if (farm.reels) farm.reels->alert = farm.bonus.startAlert;
  if (options.developmentKeys && farm.reels)
    screen.root->AddChild("DevelopmentKeys").AddComponent<KoLFDevelopmentKeys>().reels = farm.reels;
  // Copied last, so that it holds the new free-game panel and not the destroyed one.
  farm.screen = screen;
  return farm;
}

}  // namespace detail

}  // namespace reelhall
