#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "platform/CanvasGroup.h"
#include "platform/Purchasing.h"
#include "platform/Settings.h"
#include "platform/Singleton.h"
#include "platform/Text.h"

namespace reelhall {

// The purchase service of the desktop build: a local store that sells the catalog of the
// deployment settings for nothing. Each purchase asks the player to confirm in a dialog that says
// so plainly, and the answer comes back through the listener as a store's would: completed, or
// failed as cancelled, unavailable, pending (one purchase at a time) or duplicate (a non-consumable
// already owned, remembered in the preference store). It lives for the whole run, and its dialog
// stands over every screen.
class KoDesktopPurchasing : public platform::Singleton<KoDesktopPurchasing>,
                            public platform::IPurchasingService,
                            public platform::IStoreController,
                            public platform::IExtensionProvider,
                            public KoFrontLayer {
 public:
  static constexpr const char* kOwnedKey = "desktopStoreOwned";
  static constexpr const char* kFreeNote = "This build charges nothing: no money is taken, the coins are free.";

  // `automatic`: the service initialises itself from the catalog at once (the automatic
  // initialiser's route); otherwise it waits for Initialize.
  KoDesktopPurchasing(std::vector<platform::StoreProduct> catalog, bool automatic);

  // IPurchasingService. Initialize answers on the next frame, as a store answers later.
  void Initialize(platform::IStoreListener& listener, const platform::ConfigurationBuilder& configuration) override;
  platform::IStoreController* automaticController() override;
  platform::IExtensionProvider* automaticExtensions() override;
  void setListener(platform::IStoreListener* listener) override { _listener = listener; }

  // IStoreController
  const platform::Product* WithID(std::string_view id) const override;
  void InitiatePurchase(const platform::Product& product) override;

  // IExtensionProvider: the desktop store has no Apple extras.
  platform::IAppleExtensions* appleExtensions() override { return nullptr; }

  // The dialog's answers.
  void Confirm();
  void Cancel();
  bool confirming() const { return _pending.has_value(); }
  platform::Node* dialog() const { return _dialog; }

  bool inFront() const override { return confirming(); }
  void Dismiss() override { Cancel(); }

 protected:
  void OnSingletonAwake() override;

 private:
  void Ready(const std::vector<std::string>& ids);
  // Answers the listener on the next frame.
  void Fail(const platform::Product& product, platform::PurchaseFailureReason reason);
  void BuildDialog();
  void ShowDialog(bool shown);
  std::set<std::string> Owned() const;
  void RememberOwned(const std::string& id);

  std::vector<platform::StoreProduct> _catalog;
  std::vector<platform::Product> _products;
  bool _automatic;
  bool _ready = false;
  platform::IStoreListener* _listener = nullptr;
  std::optional<size_t> _pending;  // the product waiting for the player's answer
  platform::Node* _dialog = nullptr;
  platform::CanvasGroup* _dialogCanvas = nullptr;
  platform::Text* _dialogLines = nullptr;
};

}  // namespace reelhall
