/*
 * Tests the coin store from the price text on a pack to the coins in the save file, over the
 * desktop purchase service. The usual path is to advance two frames until the service is ready,
 * open the store, tap a pack, answer the dialog and compare ledger, bank and saved profile. A
 * parameterised suite runs the ways a purchase can fail, and a last fixture withdraws one product
 * from sale. Throughout, a completed purchase must give exactly one ledger entry and a failed one
 * none.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "panels/KoUtilities.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"

namespace reelhall {
namespace {

using testing::StoreFixture;

// The bank a fresh profile starts with; the expected balances add to it, for example 100,000 +
// 150,000 after the bag.
constexpr int64_t kStartCoins = 100'000;

TEST(StorePrices, APlainNumberIsShownAsCurrencyAndAnythingElseVerbatim) {
  struct Case {
    const char* store;
    const char* shown;
  };
  // The whole text has to be a finite number to be reformatted, so a currency suffix, a leading
  // space, "nan" and "inf" leave it as it is. Numbers get two decimals and grouped thousands:
  // 1234.5 becomes $1,234.50, 19.995 rounds up to $20.00, and a minus sign goes before the dollar
  // sign.
  for (const Case c : {Case{"0.99", "$0.99"}, Case{"4.99", "$4.99"}, Case{"1234.5", "$1,234.50"}, Case{"19.995", "$20.00"},
                       Case{"7", "$7.00"}, Case{"-1", "-$1.00"}, Case{"€4,99", "€4,99"}, Case{"4.99 USD", "4.99 USD"},
                       Case{" 4.99", " 4.99"}, Case{"nan", "nan"}, Case{"inf", "inf"}, Case{"", ""}}) {
    EXPECT_EQ(KoStoreCoinPack::PriceText(c.store), c.shown) << "store price \"" << c.store << "\"";
  }
}

class StoreTest : public StoreFixture {};

TEST_F(StoreTest, PriceTextsAreFilledOnceWhenTheServiceBecomesReady) {
  // Built before the service answered: the authored texts stand.
  EXPECT_FALSE(manager().IsInitialized());
  EXPECT_EQ(pack(0).price->text(), "...");
  EXPECT_EQ(pack(0).total->text(), "-");
  harness.advanceFrames(2);
  ASSERT_TRUE(manager().IsInitialized());
  const auto products = platform::DeploymentSettings::DefaultStoreProducts();
  for (size_t i = 0; i < products.size(); ++i) {
    // The expected text comes from the same PriceText, so the loop checks that each pack shows its
    // own product; the literals below it pin the format itself.
    EXPECT_EQ(pack(i).price->text(), KoStoreCoinPack::PriceText(products[i].price)) << products[i].id;
    EXPECT_EQ(pack(i).total->text(), KoUtilities::FormatGrouped(double(products[i].coins))) << products[i].id;
  }
  EXPECT_EQ(pack(3).total->text(), "1,000,000");
  EXPECT_EQ(pack(0).price->text(), "$0.99");
  // The ready listeners were let go: a second ready report refills nothing.
  EXPECT_TRUE(manager().handleInitialized.empty());
  // A marker that any listener still subscribed would overwrite during the second ready report.
  pack(0).price->setText("kept");
  manager().OnInitialized(service(), service());
  EXPECT_EQ(pack(0).price->text(), "kept");
}

TEST_F(StoreTest, APackCreatedAfterTheServiceIsReadyFillsInAtOnce) {
  harness.advanceFrames(2);
  auto late = std::make_unique<platform::Node>("LatePack");
  KoStoreCoinPack& entry = late->AddComponent<KoStoreCoinPack>(manager().products[1]);
  // Assigned while the node is still outside the tree, because the pack fills its texts when it
  // enters.
  entry.price = &late->AddChild("Price").AddComponent<platform::Text>("authored");
  EXPECT_EQ(entry.price->text(), "authored") << "not in the live tree yet";
  // No frame is advanced after this, so the price has to be filled within AddChild itself.
  store->node().AddChild(std::move(late));
  EXPECT_EQ(entry.price->text(), "$2.99");
}

TEST_F(StoreTest, APackWhoseToggleEndsOffBuysNothing) {
  harness.advanceFrames(2);
  OpenStore();
  ASSERT_FALSE(toggle(0).isOn());
  // Calls the handler directly while the toggle is off, as happens when a pack is switched off;
  // the handler must look at the toggle before it buys.
  store->OnPack(pack(0));
  harness.advanceFrames(2);
  EXPECT_FALSE(service().confirming());
  // A tap switches the pack on: that buys it, and the pack goes back off for the next tap.
  TapPack(0);
  EXPECT_TRUE(service().confirming());
  EXPECT_FALSE(toggle(0).isOn());
  Answer("Cancel");
  // Works only because the toggle went back off: a tap on a pack that was still on would switch it
  // off and buy nothing.
  TapPack(0);
  EXPECT_TRUE(service().confirming()) << "the same pack again";
}

TEST_F(StoreTest, PurchasesBeforeTheServiceIsReadyAreIgnoredSilently) {
  // No frame has run since the scene was loaded, so the service has not reported ready yet.
  manager().Purchase(manager().products[0].productId);
  // By now the service is ready, so a request that had been queued instead of dropped would open
  // its dialog.
  harness.advanceFrames(2);
  EXPECT_FALSE(service().confirming());
  // This refusal belongs to a ready manager that cannot sell the product; before that, nothing is
  // logged.
  EXPECT_FALSE(Logged("FAILED: Not purchasing product, either is not found or is not available for purchase"));
}

TEST_F(StoreTest, ACompletedPurchaseCreditsItsCoinsOnceThroughTheLedger) {
  harness.advanceFrames(2);
  OpenStore();
  TapPack(1);
  ASSERT_TRUE(service().confirming());
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), 0u) << "nothing before the player confirms";
  Answer("Buy");
  EXPECT_FALSE(service().confirming());
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), 1u);
  EXPECT_EQ(LedgerSum(KoCoinReason::Purchase), 150'000);
  EXPECT_EQ(coins->bank(), kStartCoins + 150'000);
  // Reads the save file, so the credit must have been written by the purchase and not merely held
  // in memory.
  EXPECT_EQ(OnDisk().coins, kStartCoins + 150'000);
  EXPECT_EQ(profile->boostedSpins(), KoGameData::kBoostedSpins) << "the bag brings none";
  harness.advance(2);
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), 1u) << "and never again";
}

TEST_F(StoreTest, ACompletedPurchaseCreditsOnceAlsoWhenItArrivesAfterTheStoreClosed) {
  harness.advanceFrames(2);
  // Low enough that the chest's 10 spins fit under the limit of 200: 5 + 10 = 15.
  profile->setBoostedSpins(5);
  OpenStore();
  TapPack(3);
  // Closes the store while the confirmation still waits. The dialog belongs to the service, so it
  // can be answered after the panel has gone inactive.
  store->OnClose();
  harness.advance(1);
  ASSERT_FALSE(store->active());
  Answer("Buy");
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), 1u);
  EXPECT_EQ(coins->bank(), kStartCoins + 1'000'000);
  EXPECT_EQ(profile->boostedSpins(), 15) << "the chest's boosted spins";
  EXPECT_EQ(OnDisk().boostedSpins, 15);
}

TEST_F(StoreTest, BoostedSpinsTopUpToWhatTheSaveFileKeepsAndNoFurther) {
  struct Case {
    int32_t before;
    int added, after;
  };
  // The limit is 200: 190 + 10 reaches it exactly, while 190 + 25 would be 215 and is cut to 200.
  for (const Case c : {Case{0, 50, 50}, Case{190, 10, 200}, Case{190, 25, 200}, Case{KoGameData::kBoostedSpins, 50, 200}}) {
    profile->setBoostedSpins(c.before);
    // Called directly, without a purchase, so that amounts no pack offers can be tried.
    store->AddBoostedSpins(c.added);
    EXPECT_EQ(profile->boostedSpins(), c.after) << c.before << " + " << c.added;
    EXPECT_EQ(OnDisk().boostedSpins, c.after) << "read back as it was saved";
  }
}

TEST_F(StoreTest, TheBalanceLineFollowsTheBankOnlyWhileTheStoreIsOpen) {
  harness.advanceFrames(2);
  OpenStore();
  const auto line = [](int64_t bank) {
    return "You have <sprite=0> " + KoUtilities::FormatNumber(float(bank)) + " coins";
  };
  EXPECT_EQ(store->coinsLabel->text(), line(kStartCoins));
  coins->Add(5000, false);
  EXPECT_EQ(store->coinsLabel->text(), line(kStartCoins + 5000));
  store->OnClose();
  harness.advance(1);
  // The bank moves from 105,000 to 110,000 here, and the label keeps showing 105,000 until the
  // store opens again.
  coins->Add(5000, false);
  EXPECT_EQ(store->coinsLabel->text(), line(kStartCoins + 5000)) << "closed: unchanged";
  OpenStore();
  EXPECT_EQ(store->coinsLabel->text(), line(kStartCoins + 10000)) << "refreshed when it opens";
}

TEST_F(StoreTest, ItOpensAndClosesOnUnscaledTimeAndCatchesThePointerUntilItsBackgroundHasFaded) {
  harness.advanceFrames(2);
  // With game time stopped, an animation on scaled time would never finish, so the checks below
  // pass only if the pop-up runs on unscaled time.
  harness.engine().time().setTimeScale(0);
  auto* canvas = store->node().GetComponent<platform::CanvasGroup>();
  auto* background = store->node().GetComponent<platform::Image>();
  EXPECT_FALSE(canvas->blocksRaycasts());
  store->Appear();
  // Checked before any frame runs: the pointer is caught from the call itself, not from the end of
  // the animation.
  EXPECT_TRUE(canvas->blocksRaycasts());
  harness.advance(1);
  EXPECT_FLOAT_EQ(background->alpha(), KoGameStore::kBackgroundAlpha);
  EXPECT_EQ(store->board->localScale(), (platform::Vec2{1, 1}));
  store->OnClose();
  // Stops 0.1 seconds short of the end of the fade; the 0.2 seconds advanced further down then
  // cross it.
  harness.advance(KoPopUpMotion::kBackgroundSeconds - 0.1);
  EXPECT_TRUE(store->active()) << "still fading";
  EXPECT_TRUE(canvas->blocksRaycasts());
  harness.advance(0.2);
  EXPECT_FALSE(store->active());
  EXPECT_FALSE(canvas->blocksRaycasts());
  EXPECT_FLOAT_EQ(background->alpha(), 0);
  harness.engine().time().setTimeScale(1);
}

TEST_F(StoreTest, DisappearRunsItsCallbackAtTheEndAndLeavesThePanelActive) {
  harness.advanceFrames(2);
  OpenStore();
  int called = 0;
  store->Disappear([&] { ++called; });
  // The callback has to fall between 0.2 and 0.6 seconds after the call. Unlike OnClose, Disappear
  // leaves the panel active afterwards.
  harness.advance(0.2);
  EXPECT_EQ(called, 0);
  harness.advance(0.4);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(store->active());
}

// A purchase that does not complete: how it is brought about, and the reason the log gives.
struct FailureCase {
  const char* name;
  // A plain function pointer, so the case lambdas capture nothing and reach the test through the
  // fixture they are given.
  void (*bring)(StoreFixture&);
  const char* reason;
  void (*prepare)(StoreFixture&) = nullptr;  // what the player did before, which may pay
};

class StoreFailures : public StoreFixture, public ::testing::WithParamInterface<FailureCase> {
 public:
  static std::vector<platform::StoreProduct> Catalog() {
    auto products = TestCatalog();
    // Makes the fifth pack, the cart, something that can be owned, so that buying it a second time
    // is refused as a duplicate.
    products[4].type = platform::ProductType::NonConsumable;
    return products;
  }
  StoreFailures() : StoreFixture(Catalog()) {}
  using StoreFixture::Answer;
  using StoreFixture::TapPack;
  using StoreFixture::harness;
  using StoreFixture::service;
};

TEST_P(StoreFailures, CreditNothingAndSayWhy) {
  harness.advanceFrames(2);
  OpenStore();
  // Runs before the failure listener and the snapshots below, so coins paid by an earlier purchase
  // are not counted against the failure.
  if (GetParam().prepare) GetParam().prepare(*this);
  int failed = 0;
  manager().handleFaliedPurchase.Subscribe([&](const platform::Product&, const KoIAPProduct* record) {
    ++failed;
    EXPECT_NE(record, nullptr);
  });
  const size_t before = LedgerCount(KoCoinReason::Purchase);
  const int64_t bank = coins->bank();
  GetParam().bring(*this);
  harness.advanceFrames(3);
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), before);
  EXPECT_EQ(coins->bank(), bank);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(service().confirming());
  // The duplicate case buys pack 4, the cart; every other case uses pack 1, the bag.
  const std::string id = GetParam().reason == std::string("DuplicateTransaction") ? "reelhall.coins.cart" : "reelhall.coins.bag";
  EXPECT_TRUE(Logged("FAILED. Product: '" + id + "', PurchaseFailureReason: " + GetParam().reason))
      << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, StoreFailures,
    ::testing::Values(
        FailureCase{"CancelledWithTheButton",
                    [](StoreFixture& f) {
                      static_cast<StoreFailures&>(f).TapPack(1);
                      static_cast<StoreFailures&>(f).Answer("Cancel");
                    },
                    "UserCancelled"},
        FailureCase{"CancelledWithEscape",
                    [](StoreFixture& f) {
                      static_cast<StoreFailures&>(f).TapPack(1);
                      static_cast<StoreFailures&>(f).service().Dismiss();
                    },
                    "UserCancelled"},
        FailureCase{"AskedWhileAnotherWaits",
                    [](StoreFixture& f) {
                      auto& s = static_cast<StoreFailures&>(f);
                      s.TapPack(1);
                      // Asks the service directly, past the store and the manager, while the first
                      // request's dialog is still open.
                      s.service().InitiatePurchase(*s.service().WithID("reelhall.coins.bag"));
                      // The refusal has to arrive by the end of these frames, because the listener
                      // is detached right after them.
                      s.harness.advanceFrames(2);
                      ASSERT_TRUE(s.service().confirming()) << "the first purchase still waits";
                      // Taken back without a second answer for it: only the refused one counts.
                      s.service().setListener(nullptr);
                      s.service().Cancel();
                      s.service().setListener(&s.manager());
                    },
                    "ExistingPurchasePending"},
        FailureCase{"ANonConsumableBoughtTwice", [](StoreFixture& f) { static_cast<StoreFailures&>(f).TapPack(4); },
                    "DuplicateTransaction",
                    [](StoreFixture& f) {
                      auto& s = static_cast<StoreFailures&>(f);
                      // The first purchase goes through and pays; the tap in the case itself is
                      // then the second one.
                      s.TapPack(4);
                      s.Answer("Buy");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

class UnavailableStore : public StoreFixture {
 protected:
  static std::vector<platform::StoreProduct> Catalog() {
    auto products = TestCatalog();
    // The bag stays in the catalog but is not for sale, which differs from an id the catalog does
    // not hold.
    products[1].available = false;
    return products;
  }
  UnavailableStore() : StoreFixture(Catalog()) {}
};

TEST_F(UnavailableStore, AProductTheStoreDoesNotSellOnlyLogsTheRefusal) {
  harness.advanceFrames(2);
  OpenStore();
  int failed = 0;
  manager().handleFaliedPurchase.Subscribe([&](const platform::Product&, const KoIAPProduct*) { ++failed; });
  // One id is known but unavailable and the other is unknown; both must end in the same log line
  // and no dialog.
  for (const char* id : {"reelhall.coins.bag", "reelhall.coins.unknown"}) {
    // Cleared each time, so the second id cannot pass on the line logged for the first.
    lines.clear();
    manager().Purchase(id);
    harness.advanceFrames(2);
    EXPECT_FALSE(service().confirming()) << id;
    EXPECT_TRUE(Logged("FAILED: Not purchasing product, either is not found or is not available for purchase")) << id;
  }
  EXPECT_EQ(failed, 0) << "the service was never asked";
  EXPECT_EQ(LedgerCount(KoCoinReason::Purchase), 0u);
}

}  // namespace
}  // namespace reelhall
