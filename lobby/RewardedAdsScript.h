#pragma once

#include <cstdint>
#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/RewardedAds.h"

namespace reelhall {

class KoLobbyAdRewardAlert;
class RewardedAdsMenuButton;

// The lobby's rewarded videos: the watch button is live once the ad service has a video ready; a
// watched video raises the day's count (at the request, so a skipped or failed one counts too),
// and one watched to the end pays a random reward through the ad reward pop-up half a second
// later.
class RewardedAdsScript : public platform::Component, public platform::IRewardedAdListener {
 public:
  static constexpr float kRewardDelay = 0.5f;

  KoLobbyAdRewardAlert* alert = nullptr;
  std::string gameId;
  platform::Button* btnWatchAd = nullptr;
  RewardedAdsMenuButton* btnRewardedAdsMenuButton = nullptr;
  std::string PlacementId = "rewardedVideo";
  platform::IRewardedAdService* adService = nullptr;

  void ShowRewardedVideo();
  // One draw from the reward table.
  static int64_t GetRandomReward();
  // The table itself: what a draw `r` in 0..999 pays.
  static int64_t RewardForDraw(int r);

  void OnAdReady(const std::string& placementId) override;
  void OnAdError(const std::string&) override {}
  void OnAdStarted(const std::string&) override {}
  void OnAdFinished(const std::string& placementId, platform::ShowResult result) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::EventToken _click;
};

}  // namespace reelhall
