// The free-game cycle of the machine controller and its sticky symbols.
#include "machine/KoReel.h"
#include "machine/KoReels.h"
#include "machine/KoSymbol.h"
#include "machine/KoSymbolNode.h"
#include "platform/Engine.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

void KoReels::setFreeGame(bool value) {
  if (value == _freeGame) return;
  SwitchFreeGame(value);
  SaveFeature();
}

void KoReels::SwitchFreeGame(bool value) {
  _freeGame = value;
  if (simulating()) {
    // Simulated free games only switch the strips.
    for (KoReel* r : reels)
      if (r) r->setFreegame(value);
    return;
  }
  if (basePanel) basePanel->setEnableSpin(!value);
  FreeGameValueChangedEvent.Invoke(value);
  if (value)
    StartFreeGame();
  else
    EndFreeGame();
}

void KoReels::StartFreeGame() {
  // Only the flag: the spin button keeps its look.
  _autoSpin = false;
  // The bet controls are out of reach while free spins play, at the bet they started with.
  _freeGameBet = basePanel ? basePanel->totalBet() : 0;
  SetPage(1);
  UpdateFreeGamePanel(true);
  engine()->sequences().DelayedCall(&node(), kFreeGameStartDelay, [this] { FreeGameAutoSpin(); });
  for (KoReel* r : reels)
    if (r) r->setFreegame(true);
}

void KoReels::FreeGameAutoSpin() {
  WhenNoPopUpWaits([this] {
    // A free game that ended while its step was held has no spin left to play.
    if (!_freeGame) return;
    if (!freeGamePanel || freeGamePanel->freeSpins() <= 0) {
      setFreeGame(false);
      return;
    }
    freeGamePanel->setFreeSpins(freeGamePanel->freeSpins() - 1);
    Spin();
  });
}

void KoReels::EndFreeGame() {
  for (auto& [cell, overlay] : stickingSymbols)
    if (platform::Node* n = overlay ? overlay->node() : nullptr) n->Destroy();
  stickingSymbols.clear();
  _freeGameBet.reset();
  SetPage(0);
  UpdateFreeGamePanel(false);
  if (KoSoundManager* sound = KoSoundManager::instance()) {
    sound->PlayReelSpinMusic();
    sound->FadeInReelSpinMusic();
  }
  StartSoundFadeOutTimer();
  if (!alwaysExpandingWild) setExpandWildSwitch(false);
  for (KoReel* r : reels)
    if (r) r->setFreegame(false);
}

void KoReels::UpdateFreeGamePanel(bool value) {
  if (!freeGamePanel) return;
  if (value) {
    freeGamePanel->setWin(0);
    return;
  }
  // A big total is celebrated before the player collects it; it waits to be collected from now
  // on, so a kill during the celebration keeps it.
  if (const int64_t total = freeGamePanel->win(); total > 0) {
    _rewardToCollect = total;
    CelebrateThen(total, [this, total] { ShowAlert(total); });
  }
  freeGamePanel->setFreeSpins(0);
}

bool KoReels::SetPage(int page) {
  if (!scrollView || scrollView->currentPage() == page) return false;
  return scrollView->SetPage(page);
}

void KoReels::ScatterEvent(int, KoSymbolType) {
  if (KoSoundManager* sound = KoSoundManager::instance()) sound->PlayReelBonusSpinMusic();
  SetAutoSpin(false);
}

void KoReels::BonusGameEnd() {
  if (KoSoundManager* sound = KoSoundManager::instance()) {
    sound->PlayReelSpinMusic();
    sound->FadeInReelSpinMusic();
  }
  StartSoundFadeOutTimer();
}

void KoReels::StickSymbols(bool checkFreeGame) {
  if (checkFreeGame && !_freeGame) return;
  for (size_t c = 0; c < reels.size(); ++c) {
    KoReel* r = reels[c];
    if (!r) continue;
    // The spare row above the view is never collected.
    for (int row = 0; row <= r->count() - 2; ++row) {
      KoSymbol* s = (*r)[row];
      if (!s) continue;
      const std::pair<int, int> key{static_cast<int>(c), row};
      if (auto found = stickingSymbols.find(key); found != stickingSymbols.end()) {
        s->SetType(found->second->type(), false);
        continue;
      }
      if (s->Rule().sticksInFreeSpin) AddStickyOverlay(*r, *s, key, s->type());
    }
  }
}

void KoReels::AddStickyOverlay(KoReel& reel, const KoSymbol& under, std::pair<int, int> cell, KoSymbolType type) {
  if (!under.node()) return;
  // The overlay is a copy drawn above the reels that stays for the rest of the free game.
  platform::Node& copy = reel.symbol.Instantiate(node(), under.node()->worldPosition());
  auto* holder = copy.GetComponent<KoSymbolNode>();
  if (!holder) {
    copy.Destroy();
    return;
  }
  copy.setSize(under.node()->size());
  holder->symbol().StartWith(type, under.cell(), copy.localPosition(), under.maxTileSize());
  copy.SetAsLastSibling();
  stickingSymbols[cell] = &holder->symbol();
}

}  // namespace reelhall
