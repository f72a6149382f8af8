#include "scenes/KoLLGMachineScreen.h"

#include <nlohmann/json.hpp>

#include <string>

#include "maths/bonus/KoPickBonusRules.h"
#include "panels/KoBottomPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/base/Log.h"
#include "scenes/KoLFMachineScreen.h"
#include "themes/farm/KoLFDevelopmentKeys.h"

namespace reelhall {

KoLLGMachineScreen BuildGemsMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                          KoLLGScreenOptions options) {
  KoLLGMachineScreen gems;
  gems.screen = BuildMachineScreen(parent, machine, KoLFScreenFactory<KoLLGReels, KoBottomPanel>());
  gems.reels = dynamic_cast<KoLLGReels*>(gems.screen.reels);
  gems.freeGamePanel = dynamic_cast<KoLFFreeGamePanel*>(gems.screen.freeGamePanel);
  KoBankCoinPanel* coins = gems.screen.topPanel ? gems.screen.topPanel->coinPanel : nullptr;
  gems.bonus = BuildPickBonus(*gems.screen.root, KoPickBonusRules::StrikeBoxesOf(machine), coins,
                              gems.screen.reels);
  if (gems.reels) gems.reels->alert = gems.bonus.startAlert;
  if (options.developmentKeys && gems.reels)
    gems.screen.root->AddChild("DevelopmentKeys").AddComponent<KoLFDevelopmentKeys>().reels = gems.reels;
  return gems;
}

}  // namespace reelhall
