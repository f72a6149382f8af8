#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelhall::platform {

// The in-app purchase service as the game sees it: a store controller that knows the products and
// starts purchases, an extension provider for store-specific extras, and the listener through
// which the service answers. The outcome of a purchase always arrives later, through the
// listener, never inside the call that started it.

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

// The reasons' names, as the log writes them ("UserCancelled").
std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

struct ProductDefinition {
  std::string id;               // the app's id of the product
  std::string storeSpecificId;  // the id the store itself uses
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
};

struct PurchaseEventArgs {
  const Product& purchasedProduct;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // The product with the app's id `id`; null when the store has none.
  virtual const Product* WithID(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
};

// The store extras of Apple's platforms.
class IAppleExtensions {
 public:
  virtual ~IAppleExtensions() = default;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
  // Null on a store without them.
  virtual IAppleExtensions* appleExtensions() = 0;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// The products an app registers when it initialises the service itself.
struct ConfigurationBuilder {
  std::vector<std::pair<std::string, ProductType>> products;
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products.emplace_back(std::move(id), type);
    return *this;
  }
};

class IPurchasingService {
 public:
  virtual ~IPurchasingService() = default;
  // The app's own route: registers `configuration` and answers `listener` (OnInitialized or
  // OnInitializeFailed) once the store is ready.
  virtual void Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration) = 0;
  // The automatic initialiser's route: the service initialised itself from its own catalog when
  // the app started. Null until then (or when it failed).
  virtual IStoreController* automaticController() = 0;
  virtual IExtensionProvider* automaticExtensions() = 0;
  // Where purchase outcomes go on the automatic route.
  virtual void setListener(IStoreListener* listener) = 0;
};

}  // namespace reelhall::platform
