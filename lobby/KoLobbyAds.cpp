/*
 * Assembles the lobby's video offer from a button in the bottom bar and a holder in the pop-up
 * layer. The holder carries the reward pop-up, the script and, if needed, the desktop overlay; the
 * script is handed the button, the pop-up and the service, and links them.
 */
#include "lobby/KoLobbyAds.h"

#include "lobby/KoDesktopVideoAds.h"
#include "lobby/KoLobbyAdRewardAlert.h"
#include "lobby/RewardedAdsMenuButton.h"
#include "lobby/RewardedAdsScript.h"
#include "panels/KoStyle.h"
#include "platform/Button.h"
#include "platform/Image.h"

namespace reelhall {

KoLobbyAds& AddRewardedAds(platform::Node& place, platform::Node& popUps, KoBankCoinPanel* coins,
                           const std::string& gameId, platform::IRewardedAdService* service) {
  platform::Node& holder = popUps.AddChild("LobbyAds");
  holder.StretchToParent();
  KoLobbyAds& ads = holder.AddComponent<KoLobbyAds>();
  ads.alert = &KoLobbyAdRewardAlert::Build(holder, coins);
  if (!service) {
    ads.desktopAds = &KoDesktopVideoAds::Build(holder);
    // From here on the script is wired the same way for either service; desktopAds stays null when
    // the caller brought one.
    service = ads.desktopAds;
  }

  platform::Node& button = place.AddChild("WatchVideo");
  button.StretchToParent();
  button.AddComponent<platform::Image>("art/ads/button_video.svg");
  platform::Node& caption = button.AddChild("Caption");
  // The caption takes the lower 42 percent of the button and is 16 narrower than it.
  caption.setAnchors({0, 0}, {1, 0.42f});
  caption.setSizeDelta({-16, 0});
  KoStyle::Caption(caption, "FREE COINS", 22).setBestFit(true);
  ads.entry = &button.AddComponent<RewardedAdsMenuButton>();
  // On the holder, not the entry: the entry hides at the day's limit, and the last video's reward
  // must still come.
  RewardedAdsScript& script = holder.AddComponent<RewardedAdsScript>();
  script.alert = ads.alert;
  script.gameId = gameId;
  script.btnWatchAd = &button.AddComponent<platform::Button>();
  script.btnRewardedAdsMenuButton = ads.entry;
  script.adService = service;
  ads.script = &script;
  return ads;
}

}  // namespace reelhall
