#include "themes/farm/KoLFReels.h"

#include <algorithm>

#include "panels/KoAlertRewardAnim.h"
#include "panels/KoBottomPanel.h"
#include "platform/base/Log.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFFreeGamePanel.h"

namespace reelhall {

namespace {

// Free spins a re-trigger of n free-spin symbols adds to a running free game.
int RetriggerSpins(int n) {
  switch (n) {
    case 2: return 3;
    case 3: return 10;
    case 4: return 20;
    case 5: return 30;
    default: return 0;
  }
}

}  // namespace

KoLFBonusGameSettings KoLFReels::SettingsForScatter(int count, KoSymbolType symbolType) {
  const int n = std::min(5, count);
  if (symbolType == KoSymbolType::SymbolFreeSpin_S_1 && freeGame()) {
    const int extra = RetriggerSpins(n);
    if (extra > 0 && freeGamePanel) {
      freeGamePanel->setFreeSpins(freeGamePanel->freeSpins() + extra);
      if (rewardAlert) rewardAlert->ShowMessage(kMoreSpinsMessage, kMoreSpinsSeconds);
    }
    return KoLFBonusGameSettings::Zero;
  }
  switch (n) {
    case 3: return {3, 0, 10};
    case 4: return {4, 0, 20};
    case 5: return {5, 0, 30};
    default: return KoLFBonusGameSettings::Zero;
  }
}

void KoLFReels::ScatterEvent(int scatterCount, KoSymbolType symbolType) {
  KoReels::ScatterEvent(scatterCount, symbolType);
  const KoLFBonusGameSettings settings = SettingsForScatter(scatterCount, symbolType);
  if (!alert) {
    platform::Log::Error("The farm machine has no mill bonus pop-up; its scatter win starts nothing");
    return;
  }
  alert->settings = settings;
  if (freeGame()) return;
  if (symbolType == KoSymbolType::SymbolFreeSpin_S_1)
    alert->FreeSpinGame();
  else
    alert->Appear(true, nullptr);
}

void KoLFReels::UpdateFreeGamePanel(bool value) {
  KoReels::UpdateFreeGamePanel(value);
  if (!value || !freeGamePanel) return;
  auto* panel = dynamic_cast<KoLFFreeGamePanel*>(freeGamePanel);
  if (!panel) {
    platform::Log::Error("The farm machine's free-game panel is not a farm free-game panel; wins are not multiplied");
    return;
  }
  if (basePanel) panel->setTotalBet(basePanel->totalBet());
  const KoLFBonusGame* bonus = alert ? alert->bonusGame : nullptr;
  if (!bonus) return;
  panel->setMultiplier(bonus->mulitplier());
  panel->setMuliplierEnable(bonus->mulitplier() >= 2);
  panel->setFreeSpins(bonus->freeSpins());
}

}  // namespace reelhall
