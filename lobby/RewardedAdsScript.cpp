/*
 * Connects the watch button to the ad service and rewards finished videos. Start registers the
 * listener and initialises the service, OnAdReady enables the button, and a press runs
 * ShowRewardedVideo, which counts the video before requesting it. OnAdFinished later opens the
 * reward pop-up. The count and time are stored under RewardedAdsMenuButton's keys, which that
 * button reads when it starts.
 */
#include "lobby/RewardedAdsScript.h"

#include <array>

#include "lobby/KoLobbyAdRewardAlert.h"
#include "lobby/RewardedAdsMenuButton.h"
#include "platform/Engine.h"
#include "platform/Sequence.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "state/KoTime.h"

namespace reelhall {

int64_t RewardedAdsScript::RewardForDraw(int r) {
  struct Band {
    int last;
    int64_t coins;
  };
  static constexpr std::array<Band, 9> kTable{{{0, 500000},
                                                {5, 100000},
                                                {15, 50000},
                                                {50, 10000},
                                                {250, 5000},
                                                {400, 2500},
                                                {600, 2000},
                                                {800, 1500},
                                                {999, 1000}}};
  // The first band whose last draw is not below r pays, so the rows must stay in rising order.
  // Draw 0 pays 500000, 1 to 5 pay 100000, and 16 to 50 pay 10000. A draw above 999 matches no
  // band and gets the last row's 1000.
  for (const Band& band : kTable)
    if (r <= band.last) return band.coins;
  return kTable.back().coins;
}

int64_t RewardedAdsScript::GetRandomReward() { return RewardForDraw(platform::Random::Global().Range(0, 1000)); }

void RewardedAdsScript::Start() {
  if (btnWatchAd) {
    btnWatchAd->setInteractable(adService && adService->IsReady(PlacementId));
    _click = btnWatchAd->onClick.Subscribe([this] { ShowRewardedVideo(); });
  }
  if (!adService) return;
  // Registered before Initialize, so a ready callback raised during it is not missed.
  adService->AddListener(*this);
  adService->Initialize(gameId, false, false);
}

void RewardedAdsScript::OnDestroy() {
  if (btnWatchAd && _click) btnWatchAd->onClick.Unsubscribe(_click);
  if (adService) adService->RemoveListener(*this);
}

void RewardedAdsScript::OnAdReady(const std::string& placementId) {
  if (placementId == PlacementId && btnWatchAd) btnWatchAd->setInteractable(true);
}

void RewardedAdsScript::ShowRewardedVideo() {
  if (!engine()) return;
  platform::Preferences& preferences = engine()->preferences();
  const int shown = preferences.GetInt(RewardedAdsMenuButton::kAdsShownToday);
  if (shown < RewardedAdsMenuButton::kDailyLimit) {
    preferences.SetInt(RewardedAdsMenuButton::kAdsShownToday, shown + 1);
    preferences.Save();
    // Off until the service has the next video ready: a press meanwhile could only fail, and would
    // still use up one of the day's videos.
    if (btnWatchAd) btnWatchAd->setInteractable(false);
    // Requested after the button went off, so a ready callback raised inside Show can switch it on
    // again.
    if (adService) adService->Show(PlacementId);
    preferences.SetString(RewardedAdsMenuButton::kLastAdsDate, std::to_string(KoTime::ToBinary(KoTime::Now())));
    preferences.Save();
    // With 24 already shown, this press makes 25 and goes on to hide the menu entry at once.
    if (shown + 1 < RewardedAdsMenuButton::kDailyLimit) return;
  }
  if (btnRewardedAdsMenuButton) btnRewardedAdsMenuButton->Hide();
}

void RewardedAdsScript::OnAdFinished(const std::string&, platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Failed: platform::Log::Error("The ad did not finish due to an error."); break;
    case platform::ShowResult::Skipped: platform::Log::Error("The ad skipped. No reward."); break;
    case platform::ShowResult::Finished:
      platform::Sequences(node()).DelayedCall(kRewardDelay, [this] {
        if (alert) alert->Appear(GetRandomReward(), nullptr);
      });
      break;
  }
}

}  // namespace reelhall
