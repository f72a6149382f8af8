#pragma once

#include "lobby/KoNotifications.h"
#include "platform/Component.h"
#include "platform/Node.h"

namespace reelhall {

class KoBankCoinPanel;
class KoBonusWheel;
class KoLobbyDailyReward;
class KoLobbyPresent;
class KoLobbyWheel;
class KoLobbyWheelAlert;

// The lobby's free-coin rewards, put together: the wheel button and the present on the lobby's
// bottom bar, the wheel pop-up, its prize pop-up, the daily reward and the rating invitation on
// the pop-up layer. It owns the desktop's (empty) notification service used when none is given.
class KoLobbyRewards : public platform::Component {
 public:
  KoLobbyWheel* wheelButton = nullptr;
  KoBonusWheel* wheel = nullptr;
  KoLobbyWheelAlert* wheelAlert = nullptr;
  KoLobbyDailyReward* dailyReward = nullptr;
  platform::Node* ratingInvitation = nullptr;
  KoLobbyPresent* present = nullptr;

  KoDesktopNotifications desktopNotifications;
};

// Builds the rewards into the lobby; wiring them is this one call, made while the lobby scene is
// built (before its first frame):
//   wheelPlace, presentPlace: empty nodes of the bottom bar ("WheelPlace", "PresentPlace"); the
//     wheel button and the present button fill them.
//   popUps: the lobby's pop-up layer ("LobbyPopUps"); the rewards' pop-ups go into one child,
//     "LobbyRewards", which draws over what the layer held before.
//   coins: the lobby's coin balance; every reward is credited through it.
//   notifications: the device's scheduler, asked on Android only; none means the desktop's.
// The profile (KoGameSettings) and the timer registry (KoTimerManager) must be running: the
// daily reward reads the profile when the lobby starts, the wheel and the present their timers.
KoLobbyRewards& AddLobbyRewards(platform::Node& wheelPlace, platform::Node& presentPlace, platform::Node& popUps,
                                KoBankCoinPanel* coins, IKoNotificationService* notifications = nullptr);

}  // namespace reelhall
