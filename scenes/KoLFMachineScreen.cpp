#include "scenes/KoLFMachineScreen.h"

#include <nlohmann/json.hpp>

#include <string>

#include "panels/KoStyle.h"
#include "platform/Text.h"
#include "panels/KoAlertRewardAnim.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBSWinAlert.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "maths/bonus/KoLFMillLayout.h"

namespace reelhall {

namespace {

// Beside the plate on the free-game bar, left and right of it, as the plate's own labels read.
constexpr float kSideLabelX = 320;
constexpr float kFreeSpinsX = -45, kWinX = 125;

// A caption over a value, under `parent`; returns the value's label.
platform::Text& AddCaptionedLabel(platform::Node& parent, const char* caption, const char* value) {
  platform::Node& captionNode = parent.AddChild(std::string(value) + "Caption");
  captionNode.setSizeDelta({200, 28});
  captionNode.setAnchoredPosition({0, 24});
  KoStyle::Caption(captionNode, caption, 20, {.color = KoPalette::PaleGold, .bold = false});

  platform::Node& valueNode = parent.AddChild(value);
  valueNode.setSizeDelta({200, 44});
  valueNode.setAnchoredPosition({0, -14});
  return KoStyle::Caption(valueNode, "0", 34, {.color = KoPalette::Gold, .outline = KoPalette::Plum});
}

platform::Node& AddSideGroup(platform::Node& plate, const char* name, float x) {
  platform::Node& group = plate.AddChild(name);
  group.setSizeDelta({200, 90});
  group.setAnchoredPosition({x, 0});
  return group;
}

}  // namespace

namespace detail {

void AddMultiplierLabels(KoZLFreeGamePanel& panel) {
  // Children of the plate, so they show and hide with the free spins.
  platform::Node& plate = *panel.freeSpinNode;
  // The plate's emblem takes its left end: both columns move right of it.
  for (auto [name, x] : {std::pair{"FreeSpinsLabel", kFreeSpinsX}, std::pair{"WinLabel", kWinX}}) {
    for (const std::string& part : {std::string(name), std::string(name) + "Caption"})
      if (platform::Node* n = plate.Find(part)) n->setAnchoredPosition({x, n->anchoredPosition().y});
  }
  platform::Node& multiplier = AddSideGroup(plate, "Multiplier", -kSideLabelX);
  panel.multiplierLabel = &AddCaptionedLabel(multiplier, "MULTIPLIER", "MultiplierLabel");
  panel.multiplierNode = &multiplier;
  multiplier.SetActive(false);  // shown from x2 on
}

KoFreeGamePanel& DressFarmFreeGamePanel(KoLFFreeGamePanel& panel) {
  AddMultiplierLabels(panel);
  panel.totalBetLabel =
      &AddCaptionedLabel(AddSideGroup(*panel.freeSpinNode, "TotalBet", kSideLabelX), "TOTAL BET", "TotalBetLabel");
  return panel;
}

KoLFMachineScreen FinishFarmScreen(KoMachineScreen screen, const KoMachineDefinition& machine,
                                   KoLFScreenOptions options) {
  KoLFMachineScreen farm;
  farm.reels = dynamic_cast<KoLFReels*>(screen.reels);
  farm.freeGamePanel = dynamic_cast<KoLFFreeGamePanel*>(screen.freeGamePanel);
  KoBankCoinPanel* coins = screen.topPanel ? screen.topPanel->coinPanel : nullptr;
  farm.bonus = BuildMillBonus(*screen.root, KoLFMillLayout::FromScreen(machine.screen.json(), machine.name), coins,
                              screen.reels);
  if (farm.reels) farm.reels->alert = farm.bonus.startAlert;
  // The bonus win shares through the same sheet as the screen's reward pop-up.
  if (farm.bonus.winAlert && screen.rewardAlert) farm.bonus.winAlert->share = screen.rewardAlert->share;
  if (farm.freeGamePanel && !options.freeGamePlate.sprite.empty()) farm.freeGamePanel->setPlate(options.freeGamePlate);
  if (options.developmentKeys && farm.reels)
    screen.root->AddChild("DevelopmentKeys").AddComponent<KoLFDevelopmentKeys>().reels = farm.reels;
  farm.screen = screen;
  return farm;
}

}  // namespace detail

}  // namespace reelhall
