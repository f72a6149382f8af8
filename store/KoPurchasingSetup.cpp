/*
 * Turns the store catalog into the app's own records and puts the manager, with the service it
 * drives, on the scene tree. Both are looked up through their instances first, so a repeated call
 * adds no second pair.
 */
#include "store/KoPurchasingSetup.h"

#include "store/KoDesktopPurchasing.h"
#include "store/KoIAPManager.h"

namespace reelhall {

std::vector<KoIAPProduct> ProductsOf(const std::vector<platform::StoreProduct>& catalog) {
  std::vector<KoIAPProduct> products;
  for (const platform::StoreProduct& entry : catalog)
    products.push_back({.productId = entry.id, .type = entry.type, .coins = entry.coins, .boostedSpins = entry.boostedSpins});
  return products;
}

KoIAPManager& AddPurchasing(platform::Node& root, const std::vector<platform::StoreProduct>& catalog) {
  // With a manager already there, `catalog` is not read.
  if (KoIAPManager* running = KoIAPManager::instance()) return *running;
  KoDesktopPurchasing* service = KoDesktopPurchasing::instance();
  if (!service) service = &root.AddChild("Purchasing").AddComponent<KoDesktopPurchasing>(catalog, false);
  KoIAPManager& manager = root.AddChild("IAPManager").AddComponent<KoIAPManager>(service, ProductsOf(catalog));
  manager.initializeFromProducts = true;
  return manager;
}

}  // namespace reelhall
