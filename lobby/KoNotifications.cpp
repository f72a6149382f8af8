/*
 * Builds the records of the two lobby reminders and passes a record to the service only for an
 * Android profile. Wheel and Present differ just in id, delay and texts; the helper sets those and
 * leaves sound, icons and colour at their defaults.
 */
#include "lobby/KoNotifications.h"

#include "state/KoGameSettings.h"

namespace reelhall {

namespace {
KoLocalNotification Notification(NotificationIDs id, TimeSpan delay, std::string title, std::string message) {
  KoLocalNotification n;
  n.Id = static_cast<int>(id);
  n.Delay = delay;
  n.Title = std::move(title);
  // The ticker is copied first, because the move below leaves the parameter's content unspecified.
  n.Ticker = message;
  n.Message = std::move(message);
  return n;
}
}  // namespace

KoLocalNotification KoLocalNotification::Wheel() {
  return Notification(NotificationIDs::BonusLobbyWheel, TimeSpan::FromHours(24), "Wheel Bonus Spin Is Ready!",
                      "Spin the wheel and get some $");
}

KoLocalNotification KoLocalNotification::Present() {
  return Notification(NotificationIDs::BonusLobbyGift, TimeSpan::FromMinutes(30), "Your Gift Is Ready!",
                      "Collect your FREE gift and start playing");
}

void KoScheduleOnAndroid(IKoNotificationService* service, const KoLocalNotification& notification) {
  const KoGameSettings* settings = KoGameSettings::instance();
  if (!service || !settings || settings->platform != "Android") return;
  service->Schedule(notification);
}

}  // namespace reelhall
