#include "themes/gems/KoLLGReels.h"

#include "maths/bonus/KoPickBonusRules.h"
#include "platform/base/Log.h"
#include "themes/farm/KoLFFreeGamePanel.h"
#include "themes/gems/KoLLGBGStartAlert.h"

namespace reelhall {

KoLLGBonusGameSettings KoLLGReels::SettingsForScatter(int count, KoSymbolType symbolType) {
  return KoLLGBonusGameSettings(KoPickBonusRules::PayMultiplierForScatter(count, symbolType));
}

void KoLLGReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  if (!alert) {
    platform::Log::Error("The gems machine has no pick bonus pop-up; its scatter win starts nothing");
    return;
  }
  alert->settings = SettingsForScatter(scatterCount, symbolType);
  alert->Appear(true, nullptr);
}

void KoLLGReels::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value || !freeGamePanel) return;
  auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel);
  if (!panel) {
    platform::Log::Error("The gems machine's free-game panel shows no bet: it is not a farm free-game panel");
    return;
  }
  if (const std::optional<int64_t> bet = freeGameBet()) panel->setTotalBet(*bet);
}

}  // namespace reelhall
