#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Purchasing.h"
#include "platform/Singleton.h"
#include "store/KoIAPProduct.h"

namespace reelhall {

// The app's one link to the purchase service, kept for the whole run: it holds the service's store
// controller once the service is ready, answers price and title queries, starts purchases and
// relays the service's answers to its listeners. The first manager wins; a later one (the next
// scene's) destroys itself and leaves the first its listeners and controller.
class KoIAPManager : public platform::Singleton<KoIAPManager>, public platform::IStoreListener {
 public:
  // `service` is the platform's purchase service (it must outlive the manager); `products` the
  // app's records of what it sells.
  KoIAPManager(platform::IPurchasingService* service, std::vector<KoIAPProduct> products)
      : products(std::move(products)), _service(service) {}

  std::vector<KoIAPProduct> products;
  // The game's route: when the automatic initialiser has no controller at creation, initialise
  // the service from `products`.
  bool initializeFromProducts = false;
  // Told about each completed purchase: the service's product and the app's record (null when the
  // app has none for it).
  platform::Event<const platform::Product&, const KoIAPProduct*> handleSuccessPurchase;
  platform::Event<const platform::Product&, const KoIAPProduct*> handleFaliedPurchase;
  // One-shot: its listeners hear once that the service is ready, and are then let go.
  platform::Event<> handleInitialized;

  platform::IStoreController* m_StoreController = nullptr;
  platform::IExtensionProvider* m_StoreExtensionProvider = nullptr;

  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  // The app's own route to a ready service, from `products` in their order.
  void InitializePurchasing(const std::vector<KoIAPProduct>& products);
  // The automatic route: the controller of a service that initialised itself.
  void Loaded();

  const platform::Product* ProductForId(std::string_view productId) const;
  std::optional<std::string> PriceForProductId(std::string_view productId) const;
  std::string TitleForProductId(std::string_view productId) const;
  std::string DescriptionForProductId(std::string_view productId) const;
  const KoIAPProduct* ProductDataForId(std::string_view productId) const;

  void Purchase(const std::string& productId);
  // Acts on Apple's platforms only (the profile's platform "IPhonePlayer" or "OSXPlayer").
  void RestorePurchases();

  void OnInitialized(platform::IStoreController& controller, platform::IExtensionProvider& extensions) override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  platform::IPurchasingService* _service;
};

}  // namespace reelhall
