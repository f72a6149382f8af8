/*
 * Fills one pack's two labels, the coin total and the price, at once if the purchase manager is
 * initialised and otherwise from its one-shot event.
 */
#include "store/KoStoreCoinPack.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "panels/KoUtilities.h"
#include "store/KoIAPManager.h"

namespace reelhall {

void KoStoreCoinPack::Awake() {
  KoIAPManager* manager = KoIAPManager::instance();
  if (!manager) return;
  if (manager->IsInitialized()) {
    UpdateTotal();
    UpdatePrice();
    return;
  }
  // The token and the owner tag both tie this callback to the pack, since it captures `this`.
  _initialized = manager->handleInitialized.Subscribe(
      [this] {
        UpdateTotal();
        UpdatePrice();
      },
      this);
}

void KoStoreCoinPack::OnDestroy() {
  // The one-shot list outlives the board when the scene goes before the service is ready.
  if (KoIAPManager* manager = KoIAPManager::instance()) manager->handleInitialized.UnsubscribeOwner(this);
}

void KoStoreCoinPack::UpdateTotal() {
  if (total) total->setText(KoUtilities::FormatGrouped(double(product.coins)));
}

void KoStoreCoinPack::UpdatePrice() {
  KoIAPManager* manager = KoIAPManager::instance();
  if (!manager || !price) return;
  if (const auto storePrice = manager->PriceForProductId(productId())) price->setText(PriceText(*storePrice));
}

std::string KoStoreCoinPack::PriceText(std::string_view storePrice) {
  float value = 0;
  const char* end = storePrice.data() + storePrice.size();
  const auto [stop, error] = std::from_chars(storePrice.data(), end, value);
  // The whole text must parse: "4.99 USD" stops early and is returned unchanged, as are "inf" and
  // "nan", which from_chars accepts.
  if (storePrice.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::string(storePrice);
  // Rounding to whole cents absorbs the float error: "4.99" parses slightly low, still gives 499,
  // and splits into 4 and 99.
  const int64_t cents = std::llround(std::fabs(double(value)) * 100);
  const int64_t fraction = cents % 100;
  // The sign needs at least one cent, so "-0.001" becomes "$0.00".
  std::string text = value < 0 && cents > 0 ? "-$" : "$";
  text += KoUtilities::FormatGrouped(double(cents / 100));
  text += '.';
  text += char('0' + fraction / 10);
  text += char('0' + fraction % 10);
  return text;
}

}  // namespace reelhall
