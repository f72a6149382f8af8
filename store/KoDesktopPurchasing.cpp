/*
 * Plays the part of a store inside the process. A purchase asked for in InitiatePurchase passes
 * three checks, waits as an index in _pending while the dialog is up, and ends in Confirm or
 * Cancel, which tell the listener directly; refusals and the result of Initialize reach it through
 * a zero-delay call instead. Ready has to fill _products from the catalog before WithID can find
 * anything. The index and the pointers WithID returns refer into that vector, so it must not
 * change while a purchase is being answered.
 */
#include "store/KoDesktopPurchasing.h"

#include <memory>
#include <sstream>

#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sequence.h"
#include "platform/base/Log.h"
#include "store/KoStoreCoinPack.h"

namespace reelhall {

// With `automatic` each catalog id is registered here, so the controller can be fetched as soon as
// the object exists. Otherwise _products stays empty and _ready false until Initialize has run its
// delayed step.
KoDesktopPurchasing::KoDesktopPurchasing(std::vector<platform::StoreProduct> catalog, bool automatic)
    : _catalog(std::move(catalog)), _automatic(automatic) {
  if (!_automatic) return;
  std::vector<std::string> ids;
  for (const platform::StoreProduct& product : _catalog) ids.push_back(product.id);
  Ready(ids);
}

void KoDesktopPurchasing::OnSingletonAwake() {
  node().StretchToParent();
  BuildDialog();
}

// Products come out in the order of `ids`, not of the catalog, and an id the catalog lacks is
// passed over. The first catalog entry with an id wins: ids a, x, a against a catalog of a and b
// leave the single product a.
void KoDesktopPurchasing::Ready(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    for (const platform::StoreProduct& entry : _catalog) {
      if (entry.id != id) continue;
      if (WithID(id)) break;  // registered twice: the store knows it once
      _products.push_back({.definition = {.id = entry.id, .storeSpecificId = entry.id, .type = entry.type},
                           .metadata = {.localizedPriceString = entry.price,
                                        .localizedTitle = entry.title,
                                        .localizedDescription = KoUtilities::FormatGrouped(double(entry.coins)) + " coins"},
                           .availableToPurchase = entry.available});
      break;
    }
  }
  // Set even when no id matched; Initialize looks at the empty list afterwards and takes the flag
  // back, so a later call can try again.
  _ready = true;
}

// A service that is already ready only takes the new listener and does not call OnInitialized; its
// controller is fetched through automaticController instead.
void KoDesktopPurchasing::Initialize(platform::IStoreListener& listener,
                                     const platform::ConfigurationBuilder& configuration) {
  _listener = &listener;
  if (_ready) return;
  std::vector<std::string> ids;
  for (const auto& [id, type] : configuration.products) ids.push_back(id);
  // The ids are copied because `configuration` is the caller's and may be gone when the call runs:
  // KoIAPManager passes a local builder.
  platform::Sequences(node()).DelayedCall(0, [this, ids] {
    // Two calls to Initialize before the delay ends schedule two steps; once one has made the
    // service ready, the other stops here.
    if (_ready) return;
    Ready(ids);
    // Read again at this point, since setListener may have cleared or changed it during the wait.
    if (!_listener) return;
    if (_products.empty()) {
      _ready = false;
      _listener->OnInitializeFailed(platform::InitializationFailureReason::NoProductsAvailable);
      return;
    }
    // Passed twice because this object is both the controller and the extension provider.
    _listener->OnInitialized(*this, *this);
  });
}

// Null also for a service made ready through Initialize, which hands its controller over in
// OnInitialized.
platform::IStoreController* KoDesktopPurchasing::automaticController() { return _automatic && _ready ? this : nullptr; }

platform::IExtensionProvider* KoDesktopPurchasing::automaticExtensions() { return _automatic && _ready ? this : nullptr; }

// The pointer is to the element of _products itself, not a copy; InitiatePurchase relies on that
// to work out its index.
const platform::Product* KoDesktopPurchasing::WithID(std::string_view id) const {
  for (const platform::Product& product : _products)
    if (product.definition.id == id) return &product;
  return nullptr;
}

// Only the id of `asked` is used for the checks; type, price and availability come from the
// store's own product. The order of the checks decides the reason given: an unavailable product is
// reported as such even while another purchase is pending.
void KoDesktopPurchasing::InitiatePurchase(const platform::Product& asked) {
  const platform::Product* product = WithID(asked.definition.id);
  if (!product || !product->availableToPurchase) {
    Fail(asked, platform::PurchaseFailureReason::ProductUnavailable);
    return;
  }
  // The purchase already waiting keeps its dialog and its place; only the new request is refused.
  if (_pending) {
    Fail(*product, platform::PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Consumables skip this check and can be bought again and again. The list is read from the
  // preferences at each request.
  if (product->definition.type != platform::ProductType::Consumable && Owned().count(product->definition.id)) {
    Fail(*product, platform::PurchaseFailureReason::DuplicateTransaction);
    return;
  }
  // Pointer distance gives the index: the third product yields 2.
  _pending = size_t(product - _products.data());
  // The coin count is not a field of the platform's product, so the catalog is searched again;
  // `!entry` keeps the first match, the same entry Ready took.
  const platform::StoreProduct* entry = nullptr;
  for (const platform::StoreProduct& e : _catalog)
    if (e.id == product->definition.id && !entry) entry = &e;
  std::string lines = product->metadata.localizedTitle.empty() ? product->definition.id : product->metadata.localizedTitle;
  lines += "\n" + KoUtilities::FormatGrouped(double(entry ? entry->coins : 0)) + " coins for " +
           KoStoreCoinPack::PriceText(product->metadata.localizedPriceString);
  if (_dialogLines) _dialogLines->setText(lines);
  platform::Log::Info("Desktop store: asking to confirm '" + product->definition.id + "'");
  ShowDialog(true);
}

// Leaves _pending and the dialog alone, so refusing one request cannot close the question about
// another.
void KoDesktopPurchasing::Fail(const platform::Product& product, platform::PurchaseFailureReason reason) {
  // A copy: the answer comes a frame later, and the product asked about may be the caller's.
  platform::Sequences(node()).DelayedCall(0, [this, product, reason] {
    if (_listener) _listener->OnPurchaseFailed(product, reason);
  });
}

// The pending index is cleared and the dialog hidden before the listener is told. A listener that
// starts another purchase from its callback is then not refused as pending, and the dialog it
// opens is not hidden again.
void KoDesktopPurchasing::Confirm() {
  if (!_pending) return;
  const platform::Product& product = _products[*_pending];
  _pending.reset();
  ShowDialog(false);
  // Recorded before the listener hears, so asking for the same product from within the callback
  // already counts as a duplicate.
  if (product.definition.type != platform::ProductType::Consumable) RememberOwned(product.definition.id);
  if (!_listener) {
    platform::Log::Error("Desktop store: nobody listens for the purchase of '" + product.definition.id + "'");
    return;
  }
  _listener->ProcessPurchase(platform::PurchaseEventArgs{product});
}

// Also reached through Dismiss. It keeps Confirm's order for the same reason, and does nothing
// when no purchase is waiting.
void KoDesktopPurchasing::Cancel() {
  if (!_pending) return;
  const platform::Product& product = _products[*_pending];
  _pending.reset();
  ShowDialog(false);
  if (_listener) _listener->OnPurchaseFailed(product, platform::PurchaseFailureReason::UserCancelled);
}

// The preference holds one id per line: "a\nb\n" reads as a and b. Blank lines are dropped and
// repeats collapse in the set; without an engine nothing counts as owned.
std::set<std::string> KoDesktopPurchasing::Owned() const {
  std::set<std::string> owned;
  if (!engine()) return owned;
  std::istringstream list(engine()->preferences().GetString(kOwnedKey));
  for (std::string id; std::getline(list, id, '\n');)
    if (!id.empty()) owned.insert(id);
  return owned;
}

// Appends without looking for a repeat, because InitiatePurchase has already refused ids on the
// list. The closing newline keeps the next id on a line of its own.
void KoDesktopPurchasing::RememberOwned(const std::string& id) {
  if (!engine()) return;
  platform::Preferences& preferences = engine()->preferences();
  std::string list = preferences.GetString(kOwnedKey);
  preferences.SetString(kOwnedKey, list + id + "\n");
  preferences.Save();
}

void KoDesktopPurchasing::ShowDialog(bool shown) {
  if (!_dialog) return;
  _dialog->SetActive(shown);
  if (_dialogCanvas) {
    _dialogCanvas->setBlocksRaycasts(shown);
    _dialogCanvas->setInteractable(shown);
  }
}

// Builds the tree detached and hands it to this node at the end. Moving the unique_ptr does not
// move the nodes, so the raw pointers kept in _dialogCanvas and _dialogLines stay valid.
void KoDesktopPurchasing::BuildDialog() {
  auto root = std::make_unique<platform::Node>("PurchaseDialog");
  root->StretchToParent();
  root->AddComponent<platform::Image>().setColor({0, 0, 0, 0.7f});
  _dialogCanvas = &root->AddComponent<platform::CanvasGroup>();

  platform::Node& board = root->AddChild("Board");
  board.setSizeDelta({700, 400});
  board.AddComponent<platform::Image>("art/store/confirm_board.svg");

  const auto label = [&board](const char* name, std::string text, float size, platform::Vec2 box, float y,
                              const KoTextStyle& style) -> platform::Text& {
    platform::Node& n = board.AddChild(name);
    n.setSizeDelta(box);
    n.setAnchoredPosition({0, y});
    platform::Text& t = KoStyle::Caption(n, std::move(text), size, style);
    t.setWordWrap(true);
    t.setBestFit(true);
    return t;
  };
  label("Heading", "CONFIRM PURCHASE", 40, {600, 56}, 128, KoStyle::Headline);
  // Empty for now: InitiatePurchase writes the title, coins and price before it shows the dialog.
  _dialogLines = &label("Lines", "", 28, {600, 84}, 45, {.color = KoPalette::Walnut, .outlineWidth = 0});
  label("Note", kFreeNote, 24, {600, 64}, -40, {.color = KoPalette::Barn, .outlineWidth = 0});

  const auto button = [&board](const char* name, const char* sprite, const char* caption, float x,
                               const KoTextStyle& style) -> platform::Button& {
    platform::Node& n = board.AddChild(name);
    n.setSizeDelta({230, 80});
    n.setAnchoredPosition({x, -118});
    n.AddComponent<platform::Image>(sprite);
    platform::Node& text = n.AddChild("Caption");
    text.StretchToParent();
    KoStyle::Caption(text, caption, 30, style);
    return n.AddComponent<platform::Button>();
  };
  button("Buy", "art/ui/button_collect.svg", "BUY", -140, KoStyle::ButtonCaption).onClick.Subscribe([this] { Confirm(); });
  button("Cancel", "art/store/button_cancel.svg", "CANCEL", 140, {.outline = KoPalette::Barn})
      .onClick.Subscribe([this] { Cancel(); });

  _dialog = &node().AddChild(std::move(root));
  ShowDialog(false);
}

}  // namespace reelhall
