/*
 * Offers the day's reward when the lobby starts and pays it out once. Awake hides the panel; Start
 * shows it only if the profile has a reward waiting. OnCollect marks the day, sends the coins, may
 * schedule the rating invitation and fades the panel when the coins have landed.
 */
#include "lobby/KoLobbyDailyReward.h"

#include "lobby/KoLobbyDayReward.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/Engine.h"
#include "platform/Toggle.h"
#include "state/KoGameSettings.h"

namespace reelhall {

void KoLobbyDailyReward::Awake() {
  // As authored: nothing to collect until the lobby's start finds today's reward.
  if (collect) collect->setInteractable(false);
  Show(false);
}

void KoLobbyDailyReward::Start() {
  KoGameSettings* settings = KoGameSettings::instance();
  if (!settings || !settings->data || !settings->AvalibleDailyReward() || days.empty()) return;
  // The number of day marks is passed as the length of the reward cycle.
  _day = settings->RewardDay(static_cast<int>(days.size()));
  Enable(true);
  Show(true);
}

void KoLobbyDailyReward::OnCollect() {
  KoGameSettings* settings = KoGameSettings::instance();
  // _collectable becomes true only once Start has chosen _day, and false again after a collect, so
  // a second press pays nothing.
  if (!_collectable || !settings || !settings->data) return;
  // The day is marked collected (and saved) before the coins are: a write cut short between
  // the two can cost this reward but never pay it twice.
  settings->DailyRewardCollected();
  KoLobbyDayReward& today = *days[_day];
  // Stays 0 without a coin panel, and the fade is then scheduled with no delay.
  float flight = 0;
  if (coinPanel) {
    flight = coinPanel->AddParticle(today.node());
    coinPanel->AddWithAnimation(today.reward, flight, KoCoinReason::DailyReward);
  }
  platform::Engine* live = engine();
  // Invites only in the lobby scene, with the install day count above 0 and kRatePopuped still 0;
  // showing the invitation sets it to 1.
  if (live && live->scenes().activeSceneName() == "GameLobby" && live->preferences().GetInt(kRatePopuped) == 0 &&
      settings->data->TotalInstallDays() > 0 && RatingPopupPanel) {
    platform::Sequences(node()).DelayedCall(kRatingDelaySeconds, [this] { ShowRatingInvitation(); });
  }
  Enable(false);
  platform::Sequences(node()).DelayedCall(flight, [this] { FadeOut(); });
}

void KoLobbyDailyReward::ShowRatingInvitation() {
  RatingPopupPanel->SetActive(true);
  if (platform::Engine* live = engine()) {
    live->preferences().SetInt(kRatePopuped, 1);
    live->preferences().Save();
  }
}

void KoLobbyDailyReward::Enable(bool value) {
  _collectable = value;
  if (_day < static_cast<int>(days.size())) {
    if (auto* toggle = days[_day]->node().GetComponent<platform::Toggle>()) toggle->setIsOn(value);
  }
  if (collect) collect->setInteractable(value);
}

void KoLobbyDailyReward::Show(bool value) {
  if (!canvas) return;
  canvas->setBlocksRaycasts(value);
  canvas->setInteractable(value);
  canvas->setAlpha(value ? 1 : 0);
}

void KoLobbyDailyReward::FadeOut() {
  if (!canvas) return;
  // Input is released before the fade, so the panel does not block the lobby while it is still
  // visible.
  canvas->setBlocksRaycasts(false);
  canvas->setInteractable(false);
  platform::CanvasGroup* group = canvas;
  platform::Tweens(node()).Value(group->alpha(), 0.0f, kFadeSeconds, [group](float a) { group->setAlpha(a); });
}

}  // namespace reelhall
