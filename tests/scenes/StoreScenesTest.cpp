/*
 * Opens the coin store from the lobby and from a machine, buys or cancels with clicks and Esc, and
 * checks where the coins end up. A purchase is checked against two records, the ledger events the
 * fixture collects and the profile's balance, and both must show the same 150,000. In the lobby
 * the daily gift is collected first, because it lies over the screen and changes the balance too.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "lobby/KoDesktopVideoAds.h"
#include "lobby/KoLobbyAds.h"
#include "lobby/KoLobbyDailyReward.h"
#include "lobby/RewardedAdsScript.h"
#include "panels/KoBankCoinPanel.h"
#include "panels/KoTopPanel.h"
#include "platform/Button.h"
#include "store/KoDesktopPurchasing.h"
#include "store/KoGameStore.h"
#include "store/KoStoreCoinPack.h"

namespace reelhall {
namespace {

// The coin store as the game's own scenes put it on screen, bought from with real clicks.
class StoreScenes : public testing::SceneFixture, public ::testing::Test {
 protected:
  // Subscribed before any scene opens, so changes made while a screen starts are collected as
  // well.
  StoreScenes() {
    ledgerToken = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { ledger.push_back(c); });
  }
  // The event is static and its callback holds `this`, so it must not outlive the fixture.
  ~StoreScenes() override { KoBankCoinPanel::CoinLedgerEvent.Unsubscribe(ledgerToken); }

  // The `true` takes in inactive nodes, so a closed store is still found and can be asked whether
  // it is active.
  KoGameStore& store() { return *harness.scene().GetComponentInChildren<KoGameStore>(true); }
  platform::Node& button(platform::Node& under, const char* name) { return *under.FindInDescendants(name); }
  // Taps the second pack of the open store and confirms it in the dialog.
  void BuyTheBag() {
    harness.click(button(store().node(), "Pack_reelhall.coins.bag"));
    harness.advanceFrames(2);
    KoDesktopPurchasing* service = KoDesktopPurchasing::instance();
    // A failed ASSERT ends only this helper; the calling test goes on and fails at its own sums.
    ASSERT_TRUE(service && service->confirming());
    harness.click(button(*service->dialog(), "Buy"));
    harness.advanceFrames(2);
  }
  int64_t Purchased() const {
    int64_t sum = 0;
    // Other reasons add 0, so the daily gift does not count as a purchase.
    for (const KoCoinChange& c : ledger) sum += c.reason == KoCoinReason::Purchase ? c.amount : 0;
    return sum;
  }

  std::vector<KoCoinChange> ledger;
  platform::EventToken ledgerToken;
};

TEST_F(StoreScenes, TheLobbysStoreButtonOpensTheStoreAndAPurchasePaysIntoTheBalance) {
  Open("GameLobby");
  harness.advance(1);
  harness.click(harness.scene().GetComponentInChildren<KoLobbyDailyReward>()->collect->node());  // today's gift first
  harness.advance(3);
  harness.click(button(harness.scene(), "Store"));
  harness.advance(1);
  ASSERT_TRUE(store().active());
  // Read after the gift has been paid, so the difference below is the purchase alone.
  const int64_t before = profile.coins();
  BuyTheBag();
  EXPECT_EQ(Purchased(), 150'000);
  EXPECT_EQ(profile.coins(), before + 150'000);
}

TEST_F(StoreScenes, EscInTheLobbyCancelsThePurchaseDialogThenClosesTheStoreThenSkipsAVideo) {
  Open("GameLobby");
  harness.advance(1);
  harness.click(harness.scene().GetComponentInChildren<KoLobbyDailyReward>()->collect->node());
  harness.advance(3);
  harness.click(button(harness.scene(), "Store"));
  harness.advance(1);
  harness.click(button(store().node(), "Pack_reelhall.coins.bag"));
  harness.advanceFrames(2);
  ASSERT_TRUE(KoDesktopPurchasing::instance()->confirming());
  const auto esc = [&] {
    KeyDown(platform::Key::Escape);
    KeyUp(platform::Key::Escape);
    harness.advance(1);
  };
  // The dialog lies over the store, so the first Esc may close only the dialog and the second the
  // store.
  esc();
  EXPECT_FALSE(KoDesktopPurchasing::instance()->confirming());
  EXPECT_TRUE(store().active()) << "one layer at a time";
  esc();
  EXPECT_FALSE(store().active());
  KoLobbyAds& ads = *harness.scene().GetComponentInChildren<KoLobbyAds>();
  harness.click(ads.script->btnWatchAd->node());
  harness.advanceFrames(1);
  ASSERT_TRUE(ads.desktopAds->playing());
  esc();
  EXPECT_FALSE(ads.desktopAds->playing());
  // Covers the cancelled dialog: no purchase was entered in the ledger.
  EXPECT_EQ(Purchased(), 0);
}

TEST_F(StoreScenes, TheMachinesStoreButtonOpensTheStoreAndAPurchasePaysIntoTheBalance) {
  UseTestMachine();
  Open();
  harness.advance(1);
  // Searched under the top panel, so another node named "Store" elsewhere in the scene cannot be
  // picked.
  harness.click(button(button(harness.scene(), "TopPanel"), "Store"));
  harness.advance(1);
  ASSERT_TRUE(store().active());
  const int64_t before = profile.coins();
  BuyTheBag();
  EXPECT_EQ(Purchased(), 150'000);
  EXPECT_EQ(profile.coins(), before + 150'000);
}

TEST_F(StoreScenes, ASpinTheBalanceCannotPayOpensTheStoreInstead) {
  UseTestMachine();
  Open();
  harness.advance(1);
  // With an empty bank no bet can be paid, whatever the current step.
  dynamic_cast<KoTopPanel&>(*reels().topPanel).coinPanel->setBank(0);
  reels().Spin();
  harness.advance(1);
  EXPECT_TRUE(store().active());
}

}  // namespace
}  // namespace reelhall
