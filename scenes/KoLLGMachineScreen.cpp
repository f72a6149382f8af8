/*
 * Assembles the gems screen in one pass: the shared machine screen first, then the pick bonus on
 * its root, then the links between the two. The bonus takes its root, coin panel and reels from
 * the finished screen, so the order matters.
 */
#include "scenes/KoLLGMachineScreen.h"

#include <nlohmann/json.hpp>

#include <string>

#include "maths/bonus/KoPickBonusRules.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/base/Log.h"
#include "scenes/KoLFMachineScreen.h"
#include "themes/farm/KoLFDevelopmentKeys.h"
#include "themes/gems/KoLLGBGStartAlert.h"
#include "themes/gems/KoLLGBSWinAlert.h"

namespace reelhall {

KoLLGMachineScreen BuildGemsMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                          KoLLGScreenOptions options) {
  KoLLGMachineScreen gems;
  gems.screen = BuildMachineScreen(parent, machine, KoLFScreenFactory<KoLLGReels, KoBottomPanel>());
  // Both casts give null when the screen holds another class, which is why the later uses of
  // `reels` test it first.
  gems.reels = dynamic_cast<KoLLGReels*>(gems.screen.reels);
  gems.freeGamePanel = dynamic_cast<KoLFFreeGamePanel*>(gems.screen.freeGamePanel);
  KoBankCoinPanel* coins = gems.screen.topPanel ? gems.screen.topPanel->coinPanel : nullptr;
  gems.bonus = BuildPickBonus(*gems.screen.root, KoPickBonusRules::StrikeBoxesOf(machine), coins,
                              gems.screen.reels);
  // The start pop-up keeps its own board, gems down its sides.
  const KoAlertArt& art = gems.screen.alertArt;
  // A null board and empty board art leave just the title to dress here, while the win pop-up
  // takes both from the screen's art.
  DressAlert(nullptr, gems.bonus.startAlert->title, {.board = {}, .title = art.title});
  DressAlert(gems.bonus.winAlert->board, gems.bonus.winAlert->title, art);
  if (gems.reels) gems.reels->alert = gems.bonus.startAlert;
  if (options.developmentKeys && gems.reels)
    gems.screen.root->AddChild("DevelopmentKeys").AddComponent<KoLFDevelopmentKeys>().reels = gems.reels;
  return gems;
}

}  // namespace reelhall
