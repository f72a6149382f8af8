#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/RewardedAds.h"

namespace reelhall {

class KoBankCoinPanel;
class KoDesktopVideoAds;
class KoLobbyAdRewardAlert;
class RewardedAdsMenuButton;
class RewardedAdsScript;

// The lobby's rewarded videos, put together.
class KoLobbyAds : public platform::Component {
 public:
  RewardedAdsScript* script = nullptr;
  RewardedAdsMenuButton* entry = nullptr;
  KoLobbyAdRewardAlert* alert = nullptr;
  KoDesktopVideoAds* desktopAds = nullptr;  // the desktop's video overlay, when no service was given
};

// Builds the videos into the lobby while its scene is built:
//   place: the bottom bar's empty "VideoPlace"; the entry (the watch button) fills it.
//   popUps: the lobby's pop-up layer; the reward pop-up, then the video overlay, go on top of it.
//   coins: the lobby's balance, which the reward pop-up pays into.
//   gameId: the game's id at the ad service (deployment settings).
//   service: the device's ad service; none means the desktop's overlay.
KoLobbyAds& AddRewardedAds(platform::Node& place, platform::Node& popUps, KoBankCoinPanel* coins,
                           const std::string& gameId, platform::IRewardedAdService* service = nullptr);

}  // namespace reelhall
