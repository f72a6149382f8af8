#pragma once

#include <string_view>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall {

class KoBankCoinPanel;
class KoLobbyDayReward;

// The daily reward: once per whole day since the install, the coins of today's entry of the
// cycle (whole days since the install modulo the entries, so missed days reset nothing). Shown
// over the lobby when it starts with a reward to collect; collecting it may, once in the game's
// life and never on the install day, invite the player to rate the game. While shown it is the
// lobby's front layer: Esc collects, as COLLECT does.
class KoLobbyDailyReward : public platform::Component, public KoFrontLayer {
 public:
  static constexpr std::string_view kRatePopuped = "RatePopuped";
  static constexpr float kRatingDelaySeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.4f;

  platform::Button* collect = nullptr;
  std::vector<KoLobbyDayReward*> days;  // in cycle order; each node carries today's toggle
  KoBankCoinPanel* coinPanel = nullptr;
  platform::Node* RatingPopupPanel = nullptr;
  platform::CanvasGroup* canvas = nullptr;  // the panel: shown only while there is one to collect

  int day() const { return _day; }
  void OnCollect();
  // Today's toggle on or off, and the collect button with it.
  void Enable(bool value);

  bool inFront() const override { return canvas && canvas->blocksRaycasts(); }
  void Dismiss() override { OnCollect(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Show(bool value);
  // Once the coins have flown: the panel fades away and lets the lobby be used.
  void FadeOut();
  void ShowRatingInvitation();

  int _day = 0;
  bool _collectable = false;
};

}  // namespace reelhall
