/*
 * Builds a playable coin store for tests, with a bank, a purchase manager and the desktop service
 * behind it. The constructor subscribes to the coin ledger and then loads a scene that creates
 * purchasing, the coin panel and the store in that order, since the store takes the other two. The
 * service is not ready at that point, so tests advance frames before they buy. The helpers then
 * open the store, tap a pack and answer the dialog, and the recorded ledger and log lines show the
 * outcome.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panels/KoBankCoinPanel.h"
#include "platform/Button.h"
#include "platform/Toggle.h"
#include "platform/headless/Harness.h"
#include "state/ProfileFixture.h"
#include "store/KoDesktopPurchasing.h"
#include "store/KoGameStore.h"
#include "store/KoIAPManager.h"
#include "store/KoPurchasingSetup.h"
#include "store/KoStoreCoinPack.h"

namespace reelhall::testing {

// A screen with a coin balance and the coin store, over the desktop purchase service and the
// purchase manager as the game sets them up; every balance change and every log line recorded.
class StoreFixture : public ProfileFixture {
 public:
  // The built-in catalog, with boosted spins on its fourth pack (the chest).
  static std::vector<platform::StoreProduct> TestCatalog() {
    auto products = platform::DeploymentSettings::DefaultStoreProducts();
    products[3].boostedSpins = 10;
    return products;
  }
  explicit StoreFixture(std::vector<platform::StoreProduct> catalog = TestCatalog()) : catalog(std::move(catalog)) {
    // Subscribed before the scene loads, so changes made while it is built are recorded too.
    ledgerToken = KoBankCoinPanel::CoinLedgerEvent.Subscribe([this](const KoCoinChange& c) { ledger.push_back(c); });
    harness.engine().scenes().Register("Machine", [this](platform::Node& root) {
      // Inside the constructor the bare name means the parameter, which has already been moved
      // from.
      KoIAPManager& manager = AddPurchasing(root, this->catalog);
      coins = &KoBankCoinPanel::Build(root);
      store = &KoGameStore::Build(root, coins, manager.products);
    });
    harness.engine().scenes().LoadNow("Machine");
  }
  // The event is static and outlives the fixture; a subscription left behind would write into a
  // destroyed ledger.
  ~StoreFixture() override { KoBankCoinPanel::CoinLedgerEvent.Unsubscribe(ledgerToken); }

  KoIAPManager& manager() { return *KoIAPManager::instance(); }
  KoDesktopPurchasing& service() { return *KoDesktopPurchasing::instance(); }
  // Packs are counted in tree order, which the tests match to catalog order; `i` must be below
  // their number.
  KoStoreCoinPack& pack(size_t i) { return *store->node().GetComponentsInChildren<KoStoreCoinPack>()[i]; }
  platform::Toggle& toggle(size_t i) { return *pack(i).node().GetComponent<platform::Toggle>(); }
  // Needs an open dialog that holds a button of this name, since both results are dereferenced.
  platform::Node& dialogButton(const char* name) { return *service().dialog()->FindInDescendants(name); }

  // Opens the store and waits until its board stands.
  void OpenStore() {
    store->Appear();
    harness.advance(1);
  }
  void TapPack(size_t i) {
    harness.click(pack(i).node());
    harness.advanceFrames(2);
  }
  void Answer(const char* button) {
    harness.click(dialogButton(button));
    harness.advanceFrames(2);
  }
  int64_t LedgerSum(std::string_view reason) const {
    int64_t sum = 0;
    // Amounts are signed, so a stake or bet lowers the sum.
    for (const KoCoinChange& c : ledger) sum += c.reason == reason ? c.amount : 0;
    return sum;
  }
  size_t LedgerCount(std::string_view reason) const {
    return size_t(std::count_if(ledger.begin(), ledger.end(), [&](const KoCoinChange& c) { return c.reason == reason; }));
  }
  bool Logged(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  std::vector<platform::StoreProduct> catalog;
  std::unique_ptr<KoGameSettings> profile = StartProfile();
  std::vector<std::string> lines;
  platform::ScopedLogSink allLines{[this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); }};
  platform::Harness harness;
  KoBankCoinPanel* coins = nullptr;
  KoGameStore* store = nullptr;
  std::vector<KoCoinChange> ledger;
  platform::EventToken ledgerToken;
};

}  // namespace reelhall::testing
