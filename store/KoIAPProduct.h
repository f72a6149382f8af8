#pragma once

#include <cstdint>
#include <string>

#include "platform/Purchasing.h"

namespace reelhall {

// One purchasable pack as the app knows it: the purchase service's product id, its type, and the
// coins it credits and displays (with the boosted spins some packs add).
struct KoIAPProduct {
  std::string productId;
  platform::ProductType type = platform::ProductType::Consumable;
  int64_t coins = 0;
  int32_t boostedSpins = 0;
};

}  // namespace reelhall
