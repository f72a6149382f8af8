/*
 * Runs the wheel's prize pop-up on top of the shared reward alert: Appear passes the amount on to
 * AppearWithReward, and Answer closes the pop-up first and the wheel after it. Build takes the
 * alert from the shared builder and adds the node name and caption.
 */
#include "lobby/KoLobbyWheelAlert.h"

#include "lobby/KoBonusWheel.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoStyle.h"

namespace reelhall {

void KoLobbyWheelAlert::Appear(int64_t win, Action callback) { AppearWithReward(win, std::move(callback)); }

void KoLobbyWheelAlert::Answer() {
  // The buttons still take presses while the pop-up fades out; only the first one counts.
  if (!_active || _closing) return;
  // Copied to a local so that the closing callback holds the wheel pointer and not this alert.
  KoBonusWheel* wheel = mainWheel;
  Disappear([wheel] {
    if (wheel) wheel->Disappear();
  });
}

std::string_view KoLobbyWheelAlert::CoinReason() const { return KoCoinReason::Wheel; }

KoLobbyWheelAlert& KoLobbyWheelAlert::Build(platform::Node& parent, KoBankCoinPanel* coins) {
  KoLobbyWheelAlert& alert = KoAlertRewardAnim::Build<KoLobbyWheelAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("WheelPrizeAlert");
  if (platform::Node* title = alert.node().Find("TitleHolder/Title")) {
    platform::Node& caption = title->AddChild("Caption");
    caption.StretchToParent();
    KoStyle::Caption(caption, "WHEEL BONUS", 48, KoStyle::Headline);
  }
  return alert;
}

}  // namespace reelhall
