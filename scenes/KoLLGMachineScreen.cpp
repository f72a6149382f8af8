#include "scenes/KoLLGMachineScreen.h"

#include <nlohmann/json.hpp>

#include <string>

#include "panels/KoBottomPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/base/Log.h"
#include "scenes/KoLFMachineScreen.h"
#include "themes/farm/KoLFDevelopmentKeys.h"

namespace reelhall {

namespace {

constexpr int kDefaultStrikeBoxes = 3;
constexpr int kMostStrikeBoxes = 4;  // what fits under the tiles

// The strike row's length from the screen part; anything unusable is logged and the default
// row is built, so the bonus still plays.
int StrikeBoxesOf(const nlohmann::json& screen, const std::string& machine) {
  const nlohmann::json* pick = screen.contains("pickBonus") ? &screen["pickBonus"] : nullptr;
  if (!pick || !pick->contains("strikeBoxes")) return kDefaultStrikeBoxes;
  const nlohmann::json& value = (*pick)["strikeBoxes"];
  if (value.is_number_integer()) {
    const int boxes = value.get<int>();
    if (boxes >= 1 && boxes <= kMostStrikeBoxes) return boxes;
  }
  platform::Log::Error("Machine " + machine + ": screen.pickBonus.strikeBoxes must be a whole number from 1 to " +
                       std::to_string(kMostStrikeBoxes) + "; the pick bonus uses " +
                       std::to_string(kDefaultStrikeBoxes));
  return kDefaultStrikeBoxes;
}

}  // namespace

KoLLGMachineScreen BuildGemsMachineScreen(platform::Node& parent, const KoMachineDefinition& machine,
                                          KoLLGScreenOptions options) {
  KoLLGMachineScreen gems;
  gems.screen = BuildMachineScreen(parent, machine, KoLFScreenFactory<KoLLGReels, KoBottomPanel>());
  gems.reels = dynamic_cast<KoLLGReels*>(gems.screen.reels);
  gems.freeGamePanel = dynamic_cast<KoLFFreeGamePanel*>(gems.screen.freeGamePanel);
  KoBankCoinPanel* coins = gems.screen.topPanel ? gems.screen.topPanel->coinPanel : nullptr;
  gems.bonus = BuildPickBonus(*gems.screen.root, StrikeBoxesOf(machine.screen.json(), machine.name), coins,
                              gems.screen.reels);
  if (gems.reels) gems.reels->alert = gems.bonus.startAlert;
  if (options.developmentKeys && gems.reels)
    gems.screen.root->AddChild("DevelopmentKeys").AddComponent<KoLFDevelopmentKeys>().reels = gems.reels;
  return gems;
}

}  // namespace reelhall
