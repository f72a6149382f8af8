/*
 * Stands between the purchase service and the rest of the game. Requests go out through
 * m_StoreController, and queries come back empty until both service pointers are set, either by
 * Loaded or by OnInitialized. The service's answers arrive as listener calls and are passed on as
 * events, together with the app's own record found by product id. One handler subscribed at
 * start-up turns a completed purchase into coins for the panels.
 */
#include "store/KoIAPManager.h"

#include "panels/KoBankCoinPanel.h"
#include "platform/base/Log.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

// Goes by the platform named in the profile, not by the build; without settings the answer is no.
bool OnApplePlatform() {
  const KoGameSettings* settings = KoGameSettings::instance();
  return settings && (settings->platform == "IPhonePlayer" || settings->platform == "OSXPlayer");
}

}  // namespace

// The order matters: the crediting handler is in place before the service knows its listener, and
// Loaded runs before InitializePurchasing, which then returns at once if a controller was found.
void KoIAPManager::OnSingletonAwake() {
  // What a completed purchase credits: the pack's coins, to every coin panel on the screen (each
  // hears the panels' purchase event while it is active), which writes them to the profile.
  handleSuccessPurchase.Subscribe(
      [](const platform::Product& product, const KoIAPProduct* record) {
        if (record) {
          KoBankCoinPanel::PurchaseSucceededEvent.Invoke(record->coins);
        } else {
          platform::Log::Error("A purchase of '" + product.definition.id + "' completed, but the app has no record of it");
        }
      },
      this);
  // On the automatic route Initialize is not called, so this is how the service learns whom to
  // answer.
  if (_service) _service->setListener(this);
  Loaded();
  if (initializeFromProducts) InitializePurchasing(products);
}

// The service outlives the manager, so it must not keep a pointer to it.
void KoIAPManager::OnSingletonDestroy() {
  if (_service) _service->setListener(nullptr);
}

// Only starts the work: readiness is reported later through OnInitialized or OnInitializeFailed.
// The builder is local, so a service that answers later has to copy what it needs from it.
void KoIAPManager::InitializePurchasing(const std::vector<KoIAPProduct>& list) {
  if (IsInitialized() || !_service) return;
  platform::ConfigurationBuilder builder;
  for (const KoIAPProduct& product : list) builder.AddProduct(product.productId, product.type);
  _service->Initialize(*this, builder);
}

// Does nothing once a controller is held. This route does not raise handleInitialized, so
// IsInitialized is the test that covers both.
void KoIAPManager::Loaded() {
  if (m_StoreController || !_service) return;
  platform::IStoreController* controller = _service->automaticController();
  platform::IExtensionProvider* extensions = _service->automaticExtensions();
  // Both or neither: a half-initialised manager would count as not ready but keep a stale half.
  if (!controller || !extensions) return;
  m_StoreController = controller;
  m_StoreExtensionProvider = extensions;
}

const platform::Product* KoIAPManager::ProductForId(std::string_view productId) const {
  if (!IsInitialized()) return nullptr;
  return m_StoreController->WithID(productId);
}

// No value means the product is unknown or the service not ready, which differs from a product
// with an empty price. The title and description queries return an empty string in either case.
std::optional<std::string> KoIAPManager::PriceForProductId(std::string_view productId) const {
  const platform::Product* product = ProductForId(productId);
  if (!product) return std::nullopt;
  return product->metadata.localizedPriceString;
}

std::string KoIAPManager::TitleForProductId(std::string_view productId) const {
  const platform::Product* product = ProductForId(productId);
  return product ? product->metadata.localizedTitle : std::string();
}

std::string KoIAPManager::DescriptionForProductId(std::string_view productId) const {
  const platform::Product* product = ProductForId(productId);
  return product ? product->metadata.localizedDescription : std::string();
}

// Searches the app's own list, so it works before the service is ready. The first match wins, and
// the pointer holds only while `products` is unchanged.
const KoIAPProduct* KoIAPManager::ProductDataForId(std::string_view productId) const {
  for (const KoIAPProduct& product : products)
    if (product.productId == productId) return &product;
  return nullptr;
}

// Returns without a result; that comes later through ProcessPurchase or OnPurchaseFailed. A
// product refused here is only logged and raises no failure event.
void KoIAPManager::Purchase(const std::string& productId) {
  if (!IsInitialized()) return;
  const platform::Product* product = m_StoreController->WithID(productId);
  if (!product || !product->availableToPurchase) {
    platform::Log::Info("FAILED: Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  m_StoreController->InitiatePurchase(*product);
}

void KoIAPManager::RestorePurchases() {
  if (!IsInitialized() || !OnApplePlatform()) return;
  // May be null even on a ready service, as with the desktop store.
  platform::IAppleExtensions* apple = m_StoreExtensionProvider->appleExtensions();
  if (!apple) return;
  apple->RestoreTransactions([](bool result) {
    platform::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                        ". If no further messages, no purchases available to restore.");
  });
}

// Both pointers are set before the event so that its listeners can already ask for prices and
// titles.
void KoIAPManager::OnInitialized(platform::IStoreController& controller, platform::IExtensionProvider& extensions) {
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  handleInitialized.Invoke();
  handleInitialized.Clear();
}

// The pointers are left as they were, so while they are null InitializePurchasing can be called
// again.
void KoIAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  platform::Log::Info("OnInitializeFailed InitializationFailureReason:" + std::string(platform::ReasonName(reason)));
}

// Listeners run before Complete is returned, so the purchase is credited by the time the service
// hears that it is finished. They must accept a null record.
platform::PurchaseProcessingResult KoIAPManager::ProcessPurchase(const platform::PurchaseEventArgs& args) {
  handleSuccessPurchase.Invoke(args.purchasedProduct, ProductDataForId(args.purchasedProduct.definition.id));
  // Consumed at once: nothing is left pending with the store.
  return platform::PurchaseProcessingResult::Complete;
}

// Raised for a player's cancellation too; the event does not carry the reason, which appears only
// in the log.
void KoIAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  handleFaliedPurchase.Invoke(product, ProductDataForId(product.definition.id));
  platform::Log::Info("FAILED. Product: '" + product.definition.storeSpecificId +
                      "', PurchaseFailureReason: " + std::string(platform::ReasonName(reason)));
}

}  // namespace reelhall
