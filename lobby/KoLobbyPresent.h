#pragma once

#include <cstdint>

#include "panels/KoUtilities.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "state/IKoTimer.h"

namespace reelhall {

class IKoNotificationService;
class KoBankCoinPanel;

// The lobby's present button: a gift box waits on it (`active`), or the 30-minute "present"
// countdown runs and fills its bar. The gift is paid when its timer is registered (the frame
// after the tap), right after the registry saved the timer: a restart before finds the box
// still waiting and unpaid, one after finds the countdown and the coins, never both.
class KoLobbyPresent : public platform::Component, public IKoTimer {
 public:
  platform::Text* timerLabel = nullptr;
  platform::Template present;      // the gift box (KoLobbyPresentBox)
  platform::Image* bar = nullptr;  // filled as the wait passes
  KoBankCoinPanel* coinPanel = nullptr;
  int64_t reward = 0;
  KoTimeProperty timeProperty = KoTimeProperty::Minutes | KoTimeProperty::Seconds;
  IKoNotificationService* notifications = nullptr;

  bool active() const { return _active; }
  // Switching on shows a new box; switching off is the opened gift: notification, then coins.
  void setActive(bool value);
  void CreatePresent();

  void TimerTick(KoTimer& timer, double seconds) override;
  void TimerStop(KoTimer& timer, double seconds) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Subscribe();

  bool _active = false;
};

}  // namespace reelhall
