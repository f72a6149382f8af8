#pragma once

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "lobby/KoBonusWheel.h"
#include "lobby/KoBonusWheelAnimation.h"
#include "lobby/KoLobbyDailyReward.h"
#include "lobby/KoLobbyPresent.h"
#include "lobby/KoLobbyPresentBox.h"
#include "lobby/KoLobbyRewards.h"
#include "lobby/KoLobbyWheel.h"
#include "lobby/KoLobbyWheelAlert.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/headless/Harness.h"
#include "state/KoTimerManager.h"
#include "state/ProfileFixture.h"

namespace reelhall::testing {

// Remembers every notification handed over.
class RecordingNotifications final : public IKoNotificationService {
 public:
  void Schedule(const KoLocalNotification& notification) override { scheduled.push_back(notification); }
  std::vector<KoLocalNotification> scheduled;
};

// A lobby as the game runs it: a profile and a timer registry that outlive the screen, the
// rewards wired into a "GameLobby" scene with a coin balance, the device clock moving with the
// game's frames, and every balance change recorded. `Restart()` closes the game and opens it
// again from the save file, as a player quitting and coming back does.
class LobbyFixture : public ProfileFixture {
 protected:
  LobbyFixture() {
    ledgerToken = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { ledger.push_back(c); });
    Open();
  }
  ~LobbyFixture() override {
    harness.reset();
    KoBankCoinPanel::CoinLedgerEvent.Unsubscribe(ledgerToken);
  }

  // Quits (the screen goes, then the registry and the profile), lets `away` pass on the device
  // clock, and starts again from what was saved.
  void Restart(TimeSpan away = {}) {
    harness.reset();
    timers.reset();
    profile.reset();
    clock.Advance(away);
    profile = StartProfile();
    Open();
  }

  KoLobbyWheel& wheelButton() { return *rewards->wheelButton; }
  KoBonusWheel& wheel() { return *rewards->wheel; }
  KoLobbyWheelAlert& prize() { return *rewards->wheelAlert; }
  KoLobbyDailyReward& daily() { return *rewards->dailyReward; }
  KoLobbyPresent& present() { return *rewards->present; }
  KoBonusWheelAnimation& wheelFrame() { return *wheel().node().GetComponent<KoBonusWheelAnimation>(); }
  platform::Button& button(platform::Component& c) { return *c.node().GetComponent<platform::Button>(); }

  // The boxes created on the present button, oldest first.
  std::vector<KoLobbyPresentBox*> boxes() {
    return present().node().GetComponentsInChildren<KoLobbyPresentBox>(true);
  }
  size_t LedgerCount(std::string_view reason) const {
    size_t n = 0;
    for (const KoCoinChange& c : ledger) n += c.reason == reason ? 1 : 0;
    return n;
  }
  int64_t LedgerSum(std::string_view reason) const {
    int64_t sum = 0;
    for (const KoCoinChange& c : ledger) sum += c.reason == reason ? c.amount : 0;
    return sum;
  }

  // Collects today's daily reward if the lobby shows it, and runs on until its panel (and the
  // rating invitation it may bring) has gone.
  void TakeDailyReward() {
    if (!daily().canvas->blocksRaycasts()) return;
    harness->click(daily().collect->node());
    harness->advance(2);
    if (rewards->ratingInvitation->activeSelf()) harness->click(*rewards->ratingInvitation->FindInDescendants("Ok"));
  }
  // Opens the wheel, spins it and runs on until its prize pop-up stands with its board.
  void SpinToPrize() {
    TakeDailyReward();
    harness->click(wheelButton().node());
    harness->advance(1);
    harness->click(wheel().node().FindInDescendants("Spin")->GetComponent<platform::Button>()->node());
    ASSERT_TRUE(harness->advanceUntil(wheel().duration + 2, [&] { return prize().active(); }));
    harness->advance(2);
  }
  // Collects the prize and runs on to the frame the prize pop-up has closed (its fade ended and
  // the wheel pop-up began to close).
  void CollectPrize() {
    harness->click(prize().collectButton->node());
    ASSERT_TRUE(harness->advanceUntil(2, [&] { return !prize().active(); }));
  }

  std::unique_ptr<KoGameSettings> profile = StartProfile();
  std::unique_ptr<KoTimerManager> timers;
  std::unique_ptr<platform::Harness> harness;
  KoLobbyRewards* rewards = nullptr;
  KoBankCoinPanel* coins = nullptr;
  RecordingNotifications notifications;
  std::vector<KoCoinChange> ledger;
  platform::EventToken ledgerToken;

 private:
  void Open() {
    timers = std::make_unique<KoTimerManager>();
    EXPECT_TRUE(timers->Awake());
    harness = std::make_unique<platform::Harness>();
    platform::Engine& engine = harness->engine();
    engine.AddUpdater([this, &engine] {
      clock.Advance(TimeSpan::FromSeconds(engine.time().unscaledDeltaTime()));
      timers->Update();
    });
    engine.scenes().Register("GameLobby", [this](platform::Node& root) {
      coins = &KoBankCoinPanel::Build(root);
      platform::Node& bar = root.AddChild("BottomBar");
      platform::Node& wheelPlace = bar.AddChild("WheelPlace");
      wheelPlace.setSizeDelta({170, 170});
      wheelPlace.setAnchoredPosition({-400, -260});
      platform::Node& presentPlace = bar.AddChild("PresentPlace");
      presentPlace.setSizeDelta({170, 170});
      presentPlace.setAnchoredPosition({400, -260});
      platform::Node& popUps = root.AddChild("LobbyPopUps");
      popUps.StretchToParent();
      rewards = &AddLobbyRewards(wheelPlace, presentPlace, popUps, coins, &notifications);
    });
    engine.scenes().LoadNow("GameLobby");
    harness->advanceFrames(1);
  }
};

}  // namespace reelhall::testing
