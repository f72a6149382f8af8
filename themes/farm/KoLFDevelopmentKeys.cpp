#include "themes/farm/KoLFDevelopmentKeys.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "themes/farm/KoLFBGStartAlert.h"
#include "themes/farm/KoLFBonusGame.h"
#include "themes/farm/KoLFReels.h"

namespace reelhall {

void KoLFDevelopmentKeys::OnEnable() {
  if (platform::Engine* live = engine())
    _subscription = live->input().keyEvent.Subscribe([this](const platform::InputEvent& e) { OnKey(e); }, this);
}

void KoLFDevelopmentKeys::OnDisable() {
  if (platform::Engine* live = engine()) live->input().keyEvent.Unsubscribe(_subscription);
  _subscription = {};
}

void KoLFDevelopmentKeys::OnKey(const platform::InputEvent& event) {
  if (event.kind != platform::InputEvent::Kind::KeyDown || event.repeat || event.key != kBonusKey) return;
  if (!reels || !reels->enable() || reels->freeGame() || !reels->alert) return;
  const KoLFBonusGame* bonus = reels->alert->bonusGame;
  // Never over a bonus already on screen.
  if (reels->alert->active() || (bonus && bonus->active())) return;
  platform::Log::Info("Development key: the mill bonus opens as for four bonus symbols");
  reels->ScatterEvent(kBonusSymbols, KoSymbolType::SymbolBonus_1);
}

}  // namespace reelhall
