/*
 * Builds the bar across the top of a machine screen and passes its clicks on to the store, the
 * lobby and the pop-ups. BuildTree makes the pieces and stores the experience and coin panels in
 * the panel. The click handlers read `store`, `lobby` and `info` only when pressed, so these can
 * be set after building; while one is null, its button logs a message or does nothing.
 */
#include "panels/KoTopPanel.h"

#include "machine/KoReels.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoExperiencePanel.h"
#include "panels/KoInfo.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/base/Log.h"
#include "sound/KoSoundManager.h"

namespace reelhall {

void KoTopPanel::OnBuyCoins() {
  if (store) {
    store->OpenStore();
  } else {
    platform::Log::Info("No coin store on this screen");
  }
}

void KoTopPanel::AddXPValue(float value) {
  if (xpPanel) xpPanel->AddValue(value, nullptr);
}

void KoTopPanel::AddCoins(int64_t coins) {
  if (coinPanel) coinPanel->Add(coins, true, KoCoinReason::Reward);
}

void KoTopPanel::OnLobby(const std::string& sceneName) {
  // Leaving mid-spin or mid-free-game would drop a bet or a free-game win on the floor.
  if (const KoReels* reels = KoReels::instance(); reels && (!reels->enable() || reels->freeGame())) return;
  // Checked after the busy test, so a press during a spin is ignored without an error. A screen
  // with no reels goes straight to this check.
  if (!lobby) {
    platform::Log::Error("No way to the scene '" + sceneName + "' from this screen");
    return;
  }
  lobby->OpenLobby(sceneName);
  // Reached only when the lobby is really being opened; a refused press leaves the reel sound
  // playing.
  if (KoSoundManager* sounds = KoSoundManager::instance()) sounds->Stop(KoSoundManager::kReelSpin);
}

void KoLFTopPanel::OnInfo() {
  // 0.75 lies above the 0.5 mark in KoPausingPopup::FadeBackground, so the dimming starts from
  // clear.
  if (info) info->Appear(KoInfo::kTopPanelAlpha);
}

void KoZLTopPanel::OnSettings() {
  if (settings) settings->OpenSettings();
}

platform::Node& KoTopPanel::BuildTree(platform::Node& root, KoTopPanel& panel, KoLevelUpAlert* levelUpAlert) {
  // Anchored to both top corners with a width delta of 0, the bar is as wide as its parent; the
  // pivot on its top edge makes its 90 units hang down from there.
  root.setAnchors({0, 1}, {1, 1});
  root.setPivot({0.5f, 1});
  root.setSizeDelta({0, 90});
  root.setAnchoredPosition({0, 0});
  root.AddComponent<platform::Image>("art/ui/top_bar.svg");

  // x counts from the bar's centre. On a 1280-wide screen the lobby button at -580 covers -625 to
  // -535, 15 units from the left edge, and the information button at 580 mirrors it.
  const auto button = [&root](const char* name, const char* sprite, platform::Vec2 size, float x) -> platform::Button& {
    platform::Node& n = root.AddChild(name);
    n.setSizeDelta(size);
    n.setAnchoredPosition({x, 0});
    n.AddComponent<platform::Image>(sprite);
    return n.AddComponent<platform::Button>();
  };
  KoTopPanel* p = &panel;
  button("Lobby", "art/ui/button_home.svg", {90, 90}, -580).onClick.Subscribe([p] { p->OnLobby(kLobbyScene); });

  KoExperiencePanel& xp = KoExperiencePanel::Build(root, levelUpAlert);
  xp.node().setAnchoredPosition({-290, 0});
  panel.xpPanel = &xp;

  KoBankCoinPanel& coins = KoBankCoinPanel::Build(root, {300, 60});
  coins.node().setAnchoredPosition({110, 0});
  panel.coinPanel = &coins;

  button("Store", "art/ui/button_store.svg", {180, 70}, 370).onClick.Subscribe([p] { p->OnBuyCoins(); });
  // The panel's real type decides: KoLFTopPanel and the classes derived from it get the button, a
  // plain KoTopPanel does not.
  if (auto* withInfo = dynamic_cast<KoLFTopPanel*>(&panel)) {
    button("Info", "art/ui/button_info.svg", {90, 90}, 580).onClick.Subscribe([withInfo] { withInfo->OnInfo(); });
  }
  return root;
}

}  // namespace reelhall
