/*
 * Gives the shared reward pop-up its advertising side: the base class builds the window and
 * handles the reward, while this class supplies the coin reason and the caption.
 */
#include "lobby/KoLobbyAdRewardAlert.h"

#include "panels/KoBankCoinPanel.h"
#include "panels/KoStyle.h"

namespace reelhall {

std::string_view KoLobbyAdRewardAlert::CoinReason() const { return KoCoinReason::Ad; }

KoLobbyAdRewardAlert& KoLobbyAdRewardAlert::Build(platform::Node& parent, KoBankCoinPanel* coins) {
  KoLobbyAdRewardAlert& alert =
      KoAlertRewardAnim::Build<KoLobbyAdRewardAlert>(parent, coins, "art/ui/ribbon_title.svg");
  alert.node().setName("AdRewardAlert");
  // A window without this title node simply goes without the caption.
  if (platform::Node* title = alert.node().Find("TitleHolder/Title")) {
    platform::Node& caption = title->AddChild("Caption");
    caption.StretchToParent();
    KoStyle::Caption(caption, "FREE COINS", 48, KoStyle::Headline);
  }
  return alert;
}

}  // namespace reelhall
