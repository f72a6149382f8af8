#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Text.h"
#include "store/KoIAPProduct.h"

namespace reelhall {

// One pack on the store's board; its node carries the toggle the player taps. It shows the pack's
// coins and the store's price, filled in once the purchase service is ready (until then the texts
// stay as built).
class KoStoreCoinPack : public platform::Component {
 public:
  explicit KoStoreCoinPack(KoIAPProduct product = {}) : product(std::move(product)) {}

  platform::Text* price = nullptr;
  platform::Text* total = nullptr;
  KoIAPProduct product;

  const std::string& productId() const { return product.productId; }

  // The coins, grouped in thousands: "1,000,000".
  void UpdateTotal();
  // The store's price in the currency format when it is a plain number, else as the store wrote it.
  void UpdatePrice();

  // "4.99" -> "$4.99", "1234.5" -> "$1,234.50"; any other text as it stands.
  static std::string PriceText(std::string_view storePrice);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::EventToken _initialized;
};

}  // namespace reelhall
