#pragma once

#include <vector>

#include "platform/Node.h"
#include "platform/Settings.h"
#include "store/KoIAPProduct.h"

namespace reelhall {

class KoIAPManager;

// The app's records of the catalog's products, in its order.
std::vector<KoIAPProduct> ProductsOf(const std::vector<platform::StoreProduct>& catalog);

// The desktop purchase service and the purchase manager, both kept for the whole run: the ones
// that run, else new ones on `root` that the first scene keeps. Once awake, the manager
// initialises the service from its own product records; the service answers on its next frame.
// The manager returned may not be awake yet (a scene is built detached): read its `products`,
// not `KoIAPManager::instance()`.
KoIAPManager& AddPurchasing(platform::Node& root, const std::vector<platform::StoreProduct>& catalog);

}  // namespace reelhall
