/*
 * Covers rewarded videos in the lobby, from the reward table and the stored date to the whole
 * path: the watch button waits for a load, a press counts the video and stores the time, and a
 * finished video brings up an alert whose collect button pays. The day's count and the date live
 * in the preferences, which outlast the harness, so a test with several lobbies either clears them
 * or builds on them. Leave has to run before OpenLobby, because the lobby settles the count as it
 * opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "lobby/KoDesktopVideoAds.h"
#include "lobby/KoLobbyAdRewardAlert.h"
#include "lobby/KoLobbyAds.h"
#include "lobby/RewardedAdsMenuButton.h"
#include "lobby/RewardedAdsScript.h"
#include "panels/KoBankCoinPanel.h"
#include "platform/headless/Harness.h"
#include "state/KoTime.h"
#include "state/ProfileFixture.h"

namespace reelhall {
namespace {

using platform::ShowResult;

TEST(RewardedAdsTable, EachDrawPaysItsBand) {
  struct Case {
    int draw;
    int64_t coins;
  };
  // Both ends of each band are listed, since an off-by-one shows only at the edges: draw 250 still
  // pays 5000 and 251 pays 2500. Draw 0 alone pays the top prize.
  for (const Case c : {Case{0, 500000}, Case{1, 100000}, Case{5, 100000}, Case{6, 50000}, Case{15, 50000},
                       Case{16, 10000}, Case{50, 10000}, Case{51, 5000}, Case{250, 5000}, Case{251, 2500},
                       Case{400, 2500}, Case{401, 2000}, Case{600, 2000}, Case{601, 1500}, Case{800, 1500},
                       Case{801, 1000}, Case{999, 1000}}) {
    EXPECT_EQ(RewardedAdsScript::RewardForDraw(c.draw), c.coins) << "draw " << c.draw;
  }
}

// The local time zone for a scope: the stored form holds UTC ticks, so it depends on the zone.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied before setenv, which may invalidate the pointer getenv returned. An empty optional
    // means the variable was not set at all, which differs from being set to an empty string.
    if (const char* old = std::getenv("TZ")) _previous = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (_previous) {
      setenv("TZ", _previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> _previous;
};

TEST(LastAdsDate, TheStoredFormHoldsUtcTicksWithTheLocalMarkAndReadsBackAsTheSameLocalTime) {
  constexpr uint64_t kLocal = uint64_t{1} << 63;
  struct Case {
    const char* zone;
    DateTime local;
    int64_t hoursFromUtc;  // what the zone adds to UTC at that time
  };
  // Berlin at 10:00 is 09:00 UTC in March and 08:00 UTC in July, so the offset must be the one of
  // the date itself. New York's last second of 2024 is 04:59:59 UTC on the first of January 2025,
  // across the end of the year.
  for (const Case c : {Case{"UTC", DateTime::Local(2024, 3, 1, 10), 0},
                       Case{"Europe/Berlin", DateTime::Local(2024, 3, 1, 10), 1},
                       Case{"Europe/Berlin", DateTime::Local(2024, 7, 1, 10), 2},
                       Case{"America/New_York", DateTime::Local(2024, 12, 31, 23, 59, 59), -5}}) {
    ScopedTimeZone zone(c.zone);
    const int64_t stored = KoTime::ToBinary(c.local);
    EXPECT_LT(stored, 0) << c.zone << ": the local mark is the sign bit";
    EXPECT_EQ(static_cast<uint64_t>(stored) & ~kLocal,
              static_cast<uint64_t>(c.local.ticks() - c.hoursFromUtc * TimeSpan::kTicksPerHour))
        << c.zone;
    const std::optional<DateTime> back = KoTime::FromBinary(stored);
    ASSERT_TRUE(back.has_value()) << c.zone;
    EXPECT_EQ(back->ticks(), c.local.ticks()) << c.zone;
    EXPECT_TRUE(back->IsLocal());
  }
  // The ticks of such a date leave the sign bit clear, so a plain tick count is rejected rather
  // than taken for a stored date.
  EXPECT_EQ(KoTime::FromBinary(DateTime::Local(2024, 3, 1).ticks()), std::nullopt) << "no local mark";
}

// A lobby with the video entry over the desktop overlay, the device clock moving with the game's
// frames, and the preference store of the fixture's data folder.
class RewardedAdsTest : public testing::ProfileFixture {
 public:
  RewardedAdsTest() {
    ledgerToken = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { ledger.push_back(c); });
  }
  ~RewardedAdsTest() override {
    harness.reset();
    KoBankCoinPanel::CoinLedgerEvent.Unsubscribe(ledgerToken);
  }

  platform::Preferences& preferences() { return harness->engine().preferences(); }
  // The state a player left: the day's count and the last video `ago`, then the lobby opens.
  void Leave(int shown, std::optional<TimeSpan> ago) {
    preferences().SetInt(RewardedAdsMenuButton::kAdsShownToday, shown);
    if (ago) preferences().SetString(RewardedAdsMenuButton::kLastAdsDate, std::to_string(KoTime::ToBinary(clock.now() - *ago)));
    preferences().Save();
  }
  // Kept apart from creating the harness, so that Leave can write the preferences in between.
  void OpenLobby() {
    platform::Engine& engine = harness->engine();
    engine.AddUpdater([this, &engine] { clock.Advance(TimeSpan::FromSeconds(engine.time().unscaledDeltaTime())); });
    engine.scenes().Register("GameLobby", [this](platform::Node& root) {
      coins = &KoBankCoinPanel::Build(root);
      platform::Node& place = root.AddChild("VideoPlace");
      place.setSizeDelta({160, 110});
      place.setAnchoredPosition({-330, -300});
      platform::Node& popUps = root.AddChild("LobbyPopUps");
      popUps.StretchToParent();
      ads = &AddRewardedAds(place, popUps, coins, "1234567");
    });
    engine.scenes().LoadNow("GameLobby");
    harness->advanceFrames(1);
  }
  int shownToday() { return preferences().GetInt(RewardedAdsMenuButton::kAdsShownToday); }
  bool entryShown() { return ads->entry->node().activeSelf(); }
  platform::Button& watch() { return *ads->script->btnWatchAd; }
  KoDesktopVideoAds& video() { return *ads->desktopAds; }
  // Waits for a video to be ready, then presses the entry.
  void Watch() {
    // A failed assertion in a helper returns only from the helper, so the calling test goes on.
    ASSERT_TRUE(harness->advanceUntil(3, [&] { return watch().IsInteractable(); }));
    harness->click(watch().node());
    harness->advanceFrames(1);
  }
  bool Logged(std::string_view text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
  int64_t LedgerSum(std::string_view reason) const {
    int64_t sum = 0;
    for (const KoCoinChange& c : ledger) sum += c.reason == reason ? c.amount : 0;
    return sum;
  }

  std::unique_ptr<KoGameSettings> profile = StartProfile();
  std::vector<std::string> lines;
  // Declared after `lines`, which it writes to, and before the harness, so messages logged while
  // the game is built or closed still have somewhere to go.
  platform::ScopedLogSink allLines{[this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); }};
  std::unique_ptr<platform::Harness> harness = std::make_unique<platform::Harness>();
  KoBankCoinPanel* coins = nullptr;
  KoLobbyAds* ads = nullptr;
  std::vector<KoCoinChange> ledger;
  platform::EventToken ledgerToken;
};

TEST_F(RewardedAdsTest, TheWatchButtonWaitsUntilTheServiceHasAVideoReady) {
  OpenLobby();
  // The second round shows that each video needs its own load: closing the first leaves the button
  // off again for the full load time.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(watch().IsInteractable()) << "video " << round;
    harness->advance(KoDesktopVideoAds::kLoadSeconds - 0.1);
    EXPECT_FALSE(watch().IsInteractable()) << "video " << round;
    harness->advance(0.2);
    EXPECT_TRUE(watch().IsInteractable()) << "video " << round;
    harness->click(watch().node());
    harness->advanceFrames(1);
    video().OnClose();
  }
  EXPECT_EQ(shownToday(), 2);
}

TEST_F(RewardedAdsTest, TheTwentyFifthVideoHidesTheEntryRightAfterItIsAsked) {
  Leave(23, TimeSpan::FromHours(1));
  OpenLobby();
  EXPECT_TRUE(entryShown());
  Watch();
  EXPECT_EQ(shownToday(), 24);
  EXPECT_TRUE(entryShown());
  video().OnClose();
  Watch();
  EXPECT_EQ(shownToday(), 25);
  EXPECT_FALSE(entryShown()) << "hidden as the 25th plays";
  EXPECT_TRUE(video().playing());
  // The 25th still pays when watched to the end.
  harness->advance(KoDesktopVideoAds::kVideoSeconds + 0.1);
  ASSERT_TRUE(harness->advanceUntil(1, [&] { return ads->alert->active(); }));
  // A request that could only come from elsewhere shows nothing and counts nothing.
  ads->script->ShowRewardedVideo();
  EXPECT_EQ(shownToday(), 25);
}

TEST_F(RewardedAdsTest, TheCountStartsAgainOnlyOnceTheLastVideoIsADayOld) {
  struct Case {
    int shown;
    std::optional<TimeSpan> ago;
    int after;
    bool entry;
  };
  // Exactly 24 hours reset the count, 23 do not. A count without a stored date, here 7, also goes
  // back to 0, and 24 shown five minutes ago leaves room for one more video.
  for (const Case c : {Case{25, TimeSpan::FromHours(23), 25, false}, Case{25, TimeSpan::FromHours(24), 0, true},
                       Case{25, TimeSpan::FromHours(30), 0, true}, Case{7, std::nullopt, 0, true},
                       Case{24, TimeSpan::FromMinutes(5), 24, true}}) {
    harness = std::make_unique<platform::Harness>();
    // The store outlives the harness, so without this a date from the previous case would remain
    // where this case stores none.
    preferences().DeleteAll();
    Leave(c.shown, c.ago);
    OpenLobby();
    EXPECT_EQ(shownToday(), c.after) << c.shown << " shown, last " << (c.ago ? c.ago->TotalMinutes() : -1) << " min ago";
    EXPECT_EQ(entryShown(), c.entry) << c.shown << " shown";
  }
}

TEST_F(RewardedAdsTest, AVideoEveryTwentyThreeHoursNeverGetsTheCountBack) {
  // Each video renews the stored date, so the gap is about 23 hours every time, although 69 hours
  // have passed by the fourth. The preferences are not cleared between rounds, so the count runs
  // on from 1 to 4.
  for (int day = 1; day <= 4; ++day) {
    harness = std::make_unique<platform::Harness>();
    OpenLobby();
    Watch();
    video().OnClose();
    EXPECT_EQ(shownToday(), day);
    harness.reset();
    clock.Advance(TimeSpan::FromHours(23));
  }
}

TEST_F(RewardedAdsTest, AFinishedVideoOpensTheRewardHalfASecondLaterAndCollectPaysItOnce) {
  OpenLobby();
  const int64_t before = coins->bank();
  Watch();
  const auto last = RewardedAdsMenuButton::LastAdsDate(preferences());
  ASSERT_TRUE(last.has_value());
  EXPECT_NEAR((clock.now() - *last).TotalSeconds(), 0, 0.05) << "stored as the video was asked for";
  EXPECT_FALSE(watch().IsInteractable()) << "no second video while one plays";
  EXPECT_TRUE(harness->advanceUntil(KoDesktopVideoAds::kVideoSeconds + 0.1, [&] { return !video().playing(); }));
  // The alert is still absent 0.1 seconds before the delay ends; the next 0.15 seconds reach 0.05
  // past it.
  harness->advance(RewardedAdsScript::kRewardDelay - 0.1);
  EXPECT_FALSE(ads->alert->active());
  harness->advance(0.15);
  ASSERT_TRUE(ads->alert->active());
  const int64_t reward = ads->alert->reward();
  EXPECT_GE(reward, 1000);
  harness->advance(3);
  harness->click(ads->alert->collectButton->node());
  harness->click(ads->alert->collectButton->node());
  harness->advance(2);
  EXPECT_EQ(LedgerSum(KoCoinReason::Ad), reward);
  EXPECT_EQ(coins->bank(), before + reward);
  EXPECT_FALSE(ads->alert->active());
}

TEST_F(RewardedAdsTest, ASkippedOrFailedVideoPaysNothingAndSaysWhyButStillCounts) {
  struct Case {
    const char* name;
    void (*end)(RewardedAdsTest&);
    const char* line;
  };
  for (const Case c : {Case{"closed early", [](RewardedAdsTest& t) { t.video().OnClose(); }, "The ad skipped. No reward."},
                       Case{"Esc", [](RewardedAdsTest& t) { t.video().Dismiss(); }, "The ad skipped. No reward."},
                       Case{"not ready", [](RewardedAdsTest& t) { t.video().Show("interstitial"); },
                            "The ad did not finish due to an error."}}) {
    harness = std::make_unique<platform::Harness>();
    preferences().DeleteAll();
    // A line left from the previous case would otherwise pass the check below, as two cases expect
    // the same text.
    lines.clear();
    OpenLobby();
    Watch();
    harness->advance(1);
    c.end(*this);
    // Longer than the reward delay, so an alert brought up by mistake would be visible by now.
    harness->advance(2);
    EXPECT_TRUE(Logged(c.line)) << c.name;
    EXPECT_FALSE(ads->alert->active()) << c.name;
    EXPECT_EQ(LedgerSum(KoCoinReason::Ad), 0) << c.name;
    // The video counts when it is asked for, not when it finishes, so leaving early does not win
    // back its place in the day.
    EXPECT_EQ(shownToday(), 1) << c.name;
  }
}

}  // namespace
}  // namespace reelhall
