/*
 * Drives the purchase manager through a scripted service and, in the last test, through the
 * desktop one. The scripted service plays service, controller, extension provider and Apple
 * extension at once, so one address identifies every role in the assertions. Apart from a restore,
 * it answers nothing by itself: a test calls the listener's methods, then reads the manager's
 * state, its events or the captured log lines. The fixture owns the profile, log sink, service and
 * harness, and their declaration order decides the teardown order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/Harness.h"
#include "state/ProfileFixture.h"
#include "store/KoDesktopPurchasing.h"
#include "store/KoIAPManager.h"

namespace reelhall {
namespace {

// A purchase service that answers only when told to, with an Apple extension that records its
// restores.
class ScriptedService final : public platform::IPurchasingService,
                              public platform::IStoreController,
                              public platform::IExtensionProvider,
                              public platform::IAppleExtensions {
 public:
  // The two ids differ on purpose: lookups use "pack", while the failure log is expected to show
  // "com.store.pack".
  ScriptedService() {
    products.push_back({.definition = {.id = "pack", .storeSpecificId = "com.store.pack"}, .metadata = {}, .availableToPurchase = true});
  }
  // Records the request and reports nothing, which keeps the manager uninitialised until a test
  // calls OnInitialized.
  void Initialize(platform::IStoreListener& l, const platform::ConfigurationBuilder& configuration) override {
    listener = &l;
    registered = configuration.products;
  }
  // Null unless `automatic` is set, so a test chooses between a store that is ready when the
  // manager is created and one that must be initialised first.
  platform::IStoreController* automaticController() override { return automatic ? this : nullptr; }
  platform::IExtensionProvider* automaticExtensions() override { return automatic ? this : nullptr; }
  void setListener(platform::IStoreListener* l) override { listener = l; }
  // The result points into `products`, so it holds only until that vector changes.
  const platform::Product* WithID(std::string_view id) const override {
    for (const auto& p : products)
      if (p.definition.id == id) return &p;
    return nullptr;
  }
  void InitiatePurchase(const platform::Product& p) override { initiated.push_back(p.definition.id); }
  platform::IAppleExtensions* appleExtensions() override { return this; }
  void RestoreTransactions(std::function<void(bool)> done) override {
    ++restores;
    // Answers inside the call, so the manager's message about the result can be checked as soon as
    // RestorePurchases returns.
    done(true);
  }

  bool automatic = false;
  platform::IStoreListener* listener = nullptr;
  std::vector<std::pair<std::string, platform::ProductType>> registered;
  std::vector<platform::Product> products;
  std::vector<std::string> initiated;
  int restores = 0;
};

class PurchaseManager : public testing::ProfileFixture {
 protected:
  // Each call adds another child to the scene, which lets a test place a second manager beside a
  // live one.
  KoIAPManager& Add(ScriptedService& with, std::vector<KoIAPProduct> records) {
    return harness.scene().AddChild("IAPManager").AddComponent<KoIAPManager>(&with, std::move(records));
  }
  // Matches a whole line, not a part of one.
  bool Logged(std::string_view text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

  std::unique_ptr<KoGameSettings> profile = StartProfile();
  std::vector<std::string> lines;
  // The sink writes into `lines`, which is therefore declared before it and destroyed after it.
  platform::ScopedLogSink allLines{[this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); }};
  // Made before the harness, so it outlives the managers the harness's scene tears down.
  ScriptedService service;
  // Declared last and so destroyed first, while the log sink and the profile still exist for
  // whatever the teardown does.
  platform::Harness harness;
};

TEST_F(PurchaseManager, BothRoutesLeaveItInitialisedWithTheSameControllerAndExtensions) {
  ScriptedService automatic;
  // Must come before Add, because the manager is expected to be ready from its creation, without
  // any OnInitialized call from the test.
  automatic.automatic = true;
  KoIAPManager& loaded = Add(automatic, {});
  EXPECT_TRUE(loaded.IsInitialized()) << "Loaded at creation";
  EXPECT_EQ(loaded.m_StoreController, &automatic);
  EXPECT_EQ(loaded.m_StoreExtensionProvider, &automatic);
  // The first manager has to be gone before the next is added: a manager created beside a live one
  // destroys itself. Destroy only requests the removal, so a frame follows.
  loaded.node().Destroy();
  harness.advanceFrames(1);

  KoIAPManager& own = Add(service, {{.productId = "pack"}, {.productId = "subscription", .type = platform::ProductType::Subscription}});
  EXPECT_FALSE(own.IsInitialized());
  own.InitializePurchasing(own.products);
  ASSERT_EQ(service.registered.size(), 2u);
  EXPECT_EQ(service.registered[1], (std::pair<std::string, platform::ProductType>{"subscription", platform::ProductType::Subscription}));
  int ready = 0;
  own.handleInitialized.Subscribe([&] { ++ready; });
  // Going through the stored listener also shows that the manager registered itself with the
  // service.
  service.listener->OnInitialized(service, service);
  EXPECT_TRUE(own.IsInitialized());
  EXPECT_EQ(own.m_StoreController, &service);
  EXPECT_EQ(ready, 1);
  service.listener->OnInitialized(service, service);
  EXPECT_EQ(ready, 1) << "one-shot";
}

TEST_F(PurchaseManager, ASecondManagerDestroysItselfAndTheFirstKeepsItsListenersAndController) {
  KoIAPManager& first = Add(service, {});
  first.OnInitialized(service, service);
  int heard = 0;
  first.handleSuccessPurchase.Subscribe([&](const platform::Product&, const KoIAPProduct*) { ++heard; });
  ScriptedService other;
  // Gives the duplicate a ready controller of its own, so the checks below would notice if it
  // replaced the first manager's.
  other.automatic = true;
  KoIAPManager& second = Add(other, {});
  // No frame has run since the request, so the node can still be read here.
  EXPECT_TRUE(second.node().destroyRequested());
  EXPECT_EQ(KoIAPManager::instance(), &first);
  EXPECT_EQ(first.m_StoreController, &service);
  EXPECT_EQ(service.listener, &first) << "the duplicate never took the service";
  first.ProcessPurchase({service.products[0]});
  EXPECT_EQ(heard, 1);
}

TEST_F(PurchaseManager, RecordsAreFoundByIdFirstMatchFirstAndACompletionWithoutOneStillFires) {
  // The records share an id and differ only in their coins, which tells which of them the lookup
  // returned.
  KoIAPManager& manager = Add(service, {{.productId = "pack", .coins = 1}, {.productId = "pack", .coins = 2}});
  ASSERT_NE(manager.ProductDataForId("pack"), nullptr);
  EXPECT_EQ(manager.ProductDataForId("pack")->coins, 1);
  EXPECT_EQ(manager.ProductDataForId("Pack"), nullptr) << "ordinal comparison";
  manager.products.clear();
  // A non-null start value, so the null expected at the end can only have been written by the
  // handler. The pointer is compared and never dereferenced.
  const KoIAPProduct* heard = &manager.products.emplace_back();
  int calls = 0;
  manager.products.clear();
  manager.handleSuccessPurchase.Subscribe([&](const platform::Product&, const KoIAPProduct* record) {
    ++calls;
    heard = record;
  });
  EXPECT_EQ(manager.ProcessPurchase({service.products[0]}), platform::PurchaseProcessingResult::Complete);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard, nullptr);
}

TEST_F(PurchaseManager, QueriesAnswerNothingUntilReadyAndThenFromTheController) {
  KoIAPManager& manager = Add(service, {});
  // Filled in before the manager is ready, so the empty answers that follow come from its state
  // and not from missing metadata.
  service.products[0].metadata = {.localizedPriceString = "1.99", .localizedTitle = "Pack", .localizedDescription = "Coins"};
  // A missing price is nullopt while a missing title is an empty string; an unknown id gives the
  // same two answers once the manager is ready.
  EXPECT_EQ(manager.PriceForProductId("pack"), std::nullopt);
  EXPECT_EQ(manager.TitleForProductId("pack"), "");
  manager.OnInitialized(service, service);
  EXPECT_EQ(manager.PriceForProductId("pack"), "1.99");
  EXPECT_EQ(manager.TitleForProductId("pack"), "Pack");
  EXPECT_EQ(manager.DescriptionForProductId("pack"), "Coins");
  EXPECT_EQ(manager.PriceForProductId("none"), std::nullopt);
  EXPECT_EQ(manager.TitleForProductId("none"), "");
  manager.Purchase("pack");
  EXPECT_EQ(service.initiated, std::vector<std::string>{"pack"}) << "the outcome comes later, from the service";
}

TEST_F(PurchaseManager, ServiceFailuresAreLoggedWithTheirReasonsName) {
  KoIAPManager& manager = Add(service, {});
  manager.OnInitializeFailed(platform::InitializationFailureReason::AppNotKnown);
  EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
  EXPECT_FALSE(manager.IsInitialized());
  manager.OnPurchaseFailed(service.products[0], platform::PurchaseFailureReason::PaymentDeclined);
  EXPECT_TRUE(Logged("FAILED. Product: 'com.store.pack', PurchaseFailureReason: PaymentDeclined"));
}

TEST_F(PurchaseManager, RestoreActsOnApplesPlatformsOnly) {
  struct Case {
    const char* platform;
    int restores;
  };
  KoIAPManager& manager = Add(service, {});
  manager.RestorePurchases();
  EXPECT_EQ(service.restores, 0) << "not initialised";
  manager.OnInitialized(service, service);
  for (const Case c : {Case{"StandaloneWindows", 0}, Case{"Android", 0}, Case{"IPhonePlayer", 1}, Case{"OSXPlayer", 1}}) {
    // The manager stays initialised through the loop, so the counter and the log are reset to let
    // each case see only its own effects.
    service.restores = 0;
    lines.clear();
    // The platform is changed under a live manager, so RestorePurchases has to read it at each
    // call.
    profile->platform = c.platform;
    manager.RestorePurchases();
    EXPECT_EQ(service.restores, c.restores) << c.platform;
    EXPECT_EQ(Logged("RestorePurchases continuing: True. If no further messages, no purchases available to restore."),
              c.restores == 1)
        << c.platform;
    // On the other platforms the call leaves no message at all, not even a refusal.
    if (c.restores == 0) {
      EXPECT_TRUE(lines.empty()) << c.platform;
    }
  }
}

TEST_F(PurchaseManager, TheDesktopStoreRefusesToStartWhenItSellsNoneOfTheAppsProducts) {
  KoDesktopPurchasing& desktop = harness.scene().AddChild("Purchasing").AddComponent<KoDesktopPurchasing>(
      platform::DeploymentSettings::DefaultStoreProducts(), false);
  // The id "elsewhere" is not in the desktop catalog, so the only registered product cannot be
  // sold.
  KoIAPManager& manager =
      harness.scene().AddChild("IAPManager").AddComponent<KoIAPManager>(&desktop, std::vector<KoIAPProduct>{{.productId = "elsewhere"}});
  manager.InitializePurchasing(manager.products);
  harness.advanceFrames(2);
  EXPECT_FALSE(manager.IsInitialized());
  EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:NoProductsAvailable"));
}

}  // namespace
}  // namespace reelhall
