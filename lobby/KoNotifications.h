#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "state/DateTime.h"

namespace reelhall {

// The ids of the scheduled notifications; a new schedule under an id replaces the old one.
enum class NotificationIDs : int { None = 0, BonusLobbyWheel = 1, BonusLobbyGift = 2 };

// The status-bar icons the notification plug-in offers.
enum class KoNotificationIcon { Bell, Clock, Event, Heart, Message, Star };

// One notification as the plug-in takes it.
struct KoLocalNotification {
  int Id = 0;
  TimeSpan Delay;  // from now until it shows
  std::string Title;
  std::string Message;
  std::string Ticker;
  bool Sound = true;
  bool Vibrate = true;
  bool Light = true;
  KoNotificationIcon SmallIcon = KoNotificationIcon::Star;
  platform::Color SmallIconColor{0, 0.6f, 1, 1};
  std::string LargeIcon = "app_icon";

  // The wheel is ready again, 24 hours after its pop-up closed.
  static KoLocalNotification Wheel();
  // The next gift is waiting, 30 minutes after the last one was opened.
  static KoLocalNotification Present();
};

// The device's local notifications. The game only schedules, never cancels.
class IKoNotificationService {
 public:
  virtual ~IKoNotificationService() = default;
  virtual void Schedule(const KoLocalNotification& notification) = 0;
};

// The desktop has no notification plug-in: nothing is scheduled there.
class KoDesktopNotifications final : public IKoNotificationService {
 public:
  void Schedule(const KoLocalNotification&) override {}
};

// Hands the record to `service` when the profile's platform is Android (the only platform whose
// plug-in the game uses); elsewhere, or without a service, nothing happens.
void KoScheduleOnAndroid(IKoNotificationService* service, const KoLocalNotification& notification);

}  // namespace reelhall
