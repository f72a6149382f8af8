/*
 * Builds the coin store's pop-up and runs it. A tap on a pack goes through OnPack to the purchase
 * manager; the result comes back on two paths, boosted spins through the manager's success event
 * and coins through the coin panel's change event, which refreshes the balance. _active decides
 * whether the store takes the pointer and follows the balance, and it stays set until a close has
 * finished fading. Build must set the board, label and coin panel before the store is used.
 */
#include "store/KoGameStore.h"

#include <algorithm>
#include <memory>
#include <string>

#include "panels/KoBankCoinPanel.h"
#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Button.h"
#include "platform/Toggle.h"
#include "platform/base/Log.h"
#include "state/KoGameSettings.h"
#include "store/KoIAPManager.h"
#include "store/KoStoreCoinPack.h"

namespace reelhall {

// The image and canvas group are looked up on this very node, while `board` has to be set by the
// caller beforehand, as the motion receives it here.
void KoGameStore::Awake() {
  _background = node().GetComponent<platform::Image>();
  _canvas = node().GetComponent<platform::CanvasGroup>();
  _motion.Attach(node(), _background, board);
  // Closed until a button opens it: nothing of it shows or takes the pointer.
  CanvasStatus(false);
  _motion.Hide();
}

// Both subscriptions name `this` as owner so that OnDisable can drop them. The coin panel and the
// manager have to exist by now: one that is missing is not subscribed to until the store is next
// enabled.
void KoGameStore::OnEnable() {
  if (coinPanel) coinPanel->bankValueChanged.Subscribe([this](KoBankCoinPanel& sender) { CoinPanelValueChanged(sender); }, this);
  // The packs' own completion step: the boosted spins some packs carry. Their coins reach the
  // balance through the coin panel, which hears every completed purchase itself.
  if (KoIAPManager* manager = KoIAPManager::instance()) {
    manager->handleSuccessPurchase.Subscribe(
        [this](const platform::Product&, const KoIAPProduct* record) {
          // A null record means the app does not know the product, so there are no spins to read
          // from it.
          if (record && record->boostedSpins > 0) AddBoostedSpins(record->boostedSpins);
        },
        this);
  }
}

// The manager is looked up afresh rather than remembered, since it may no longer exist.
void KoGameStore::OnDisable() {
  if (coinPanel) coinPanel->bankValueChanged.UnsubscribeOwner(this);
  if (KoIAPManager* manager = KoIAPManager::instance()) manager->handleSuccessPurchase.UnsubscribeOwner(this);
}

// An unchanged value returns early. That is why Awake calls CanvasStatus(false) itself: _active
// starts out false, so setActive(false) would do nothing there.
void KoGameStore::setActive(bool value) {
  if (value == _active) return;
  _active = value;
  CanvasStatus(value);
}

void KoGameStore::CanvasStatus(bool value) {
  if (!_canvas) return;
  _canvas->setBlocksRaycasts(value);
  _canvas->setInteractable(value);
}

// The value is kept even without a label. kBalanceText must contain "{0}": if find came back
// empty-handed, replace would throw. The 3 is the length of that placeholder, and "<sprite=0>"
// stays in the text for the label to draw.
void KoGameStore::setCoins(float value) {
  _coins = value;
  if (!coinsLabel) return;
  std::string text = kBalanceText;
  text.replace(text.find("{0}"), 3, KoUtilities::FormatNumber(value));
  coinsLabel->setText(std::move(text));
}

// The balance is fetched first because CoinPanelValueChanged ignores changes while the store is
// closed. The motion opens even if the store is already active, which is the case while an earlier
// close is still fading.
void KoGameStore::Appear() {
  setCoins(coinPanel ? float(coinPanel->bank()) : 0.0f);
  if (!_active) setActive(true);
  _motion.Open(kBackgroundAlpha, duration);
}

// Leaves _active alone; what happens to it after the fade is up to the caller's `whenFaded`.
void KoGameStore::Close(Action whenFaded) { _motion.Close(duration).OnComplete(std::move(whenFaded)); }

// The wrapper lets callers pass an empty callback, which would throw if it were called.
void KoGameStore::Disappear(Action callback) {
  Close([callback = std::move(callback)] {
    if (callback) callback();
  });
}

// Deactivation waits for the end of the fade, so until then inFront still answers true and the
// balance is still updated.
void KoGameStore::OnClose() {
  Close([this] {
    if (_active) setActive(false);
  });
}

void KoGameStore::OnPack(KoStoreCoinPack& pack) {
  auto* toggle = pack.node().GetComponent<platform::Toggle>();
  // The toggle reports changes both ways; only switching on counts as a tap to buy.
  if (!toggle || !toggle->isOn()) return;
  if (KoIAPManager* manager = KoIAPManager::instance()) manager->Purchase(pack.productId());
  // Back off, quietly: the next tap on the same pack buys it again.
  toggle->SetIsOnWithoutNotify(false);
}

// Changes that arrive while the store is closed are dropped here, and Appear reads the current
// balance when it opens.
void KoGameStore::CoinPanelValueChanged(KoBankCoinPanel& sender) {
  if (!_active) return;
  setCoins(float(sender.bank()));
}

void KoGameStore::AddCoins(int value) {
  if (coinPanel) coinPanel->AddWithAnimation(value, 1.0f, KoCoinReason::Purchase);
}

void KoGameStore::AddBoostedSpins(int value) {
  KoGameSettings* settings = KoGameSettings::instance();
  if (!settings || !settings->data) return;
  // The save file keeps at most a new player's gift of boosted spins (a damaged file cannot give
  // more), so a purchase tops up to that and no further: more would be lost at the next start.
  const int64_t wanted = int64_t{settings->boostedSpins()} + value;
  // The sum is made in 64 bits so that it cannot overflow before it is clamped. With the balance
  // three below the limit, a pack of ten adds three, and the log gives the full total that was
  // asked for.
  const int32_t kept = int32_t(std::clamp<int64_t>(wanted, 0, KoGameData::kBoostedSpins));
  if (kept != wanted)
    platform::Log::Info("Boosted spins held at " + std::to_string(KoGameData::kBoostedSpins) + " (" +
                        std::to_string(wanted) + " asked)");
  settings->setBoostedSpins(kept);
}

namespace {

// The title ribbon and the close button are placed from this size, so they follow the board's
// edges when it changes.
constexpr platform::Vec2 kBoardSize{1040, 600};
constexpr platform::Vec2 kPackSize{300, 196};
// Three columns and two rows make six places. With packs of 300 by 196, steps of 330 and 210 leave
// gaps of 30 across and 14 down.
constexpr float kPackColumns[] = {-330, 0, 330};
constexpr float kPackRows[] = {48, -162};
// Dark lettering on the cream card and board.
constexpr KoTextStyle kOnCream{.color = KoPalette::Walnut, .outlineWidth = 0};

// Returns the new node so that callers can hang children or components on it; size and position
// are relative to `parent`.
platform::Node& StorePicture(platform::Node& parent, const char* name, const char* sprite, platform::Vec2 size,
                             platform::Vec2 at) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  n.AddComponent<platform::Image>(sprite);
  return n;
}

// The label is returned by reference because callers keep its address to change the text later; it
// belongs to the new node.
platform::Text& StoreLabel(platform::Node& parent, const char* name, std::string text, float size, platform::Vec2 box,
                           platform::Vec2 at, const KoTextStyle& style = {}) {
  platform::Node& n = parent.AddChild(name);
  n.setSizeDelta(box);
  n.setAnchoredPosition(at);
  platform::Text& label = KoStyle::Caption(n, std::move(text), size, style);
  label.setBestFit(true);
  return label;
}

// The pile on a pack: bigger for the dearer ones, two packs to a size.
constexpr const char* kPackPiles[] = {"art/store/pack_coins_small.svg", "art/store/pack_coins_medium.svg",
                                      "art/store/pack_coins_large.svg"};

// Makes one pack as picture, labels and toggle. "-" and "..." are placeholders in labels whose
// addresses the pack component receives; the line for boosted spins exists only when the product
// carries some.
void BuildPack(platform::Node& grid, KoGameStore& store, const KoIAPProduct& product, platform::Vec2 at,
               const char* pile) {
  platform::Node& n = StorePicture(grid, "Pack", "art/store/pack.svg", kPackSize, at);
  n.setName("Pack_" + product.productId);
  KoStoreCoinPack& pack = n.AddComponent<KoStoreCoinPack>(product);
  StorePicture(n, "Coins", pile, {124, 82}, {0, 44});
  pack.total = &StoreLabel(n, "Total", "-", 30, {260, 38}, {0, -14}, kOnCream);
  if (product.boostedSpins > 0)
    StoreLabel(n, "Boost", "+" + std::to_string(product.boostedSpins) + " BOOSTED SPINS", 16, {260, 20}, {0, -41},
               {.color = KoPalette::Barn, .outlineWidth = 0});
  platform::Node& plate = StorePicture(n, "PricePlate", "art/store/price_plate.svg", {170, 50}, {0, -72});
  pack.price = &StoreLabel(plate, "Price", "...", 24, {150, 40}, {0, 0}, KoStyle::ButtonCaption);
  platform::Toggle& toggle = n.AddComponent<platform::Toggle>();
  // The handler outlives this function, so it captures pointers to the two components instead of
  // the reference parameters. It ignores the new value, as OnPack reads the toggle's state itself.
  KoGameStore* owner = &store;
  KoStoreCoinPack* entry = &pack;
  toggle.onValueChanged.Subscribe([owner, entry](bool) { owner->OnPack(*entry); });
}

}  // namespace

// Puts the store together on a detached root and attaches it last, when coin panel, board and
// balance label are all in place. The tree under `parent` owns the store; the returned reference
// is valid only as long as its node.
KoGameStore& KoGameStore::Build(platform::Node& parent, KoBankCoinPanel* coins, const std::vector<KoIAPProduct>& products) {
  auto root = std::make_unique<platform::Node>("CoinStore");
  root->StretchToParent();
  platform::Image& dim = root->AddComponent<platform::Image>();
  dim.setColor({0, 0, 0, 1});
  root->AddComponent<platform::CanvasGroup>();
  KoGameStore& store = root->AddComponent<KoGameStore>();
  store.coinPanel = coins;

  platform::Node& board = StorePicture(*root, "Board", "art/store/store_board.svg", kBoardSize, {0, -20});
  // Separate from the group on the root: CanvasStatus switches the root's and leaves this one
  // alone.
  board.AddComponent<platform::CanvasGroup>();
  store.board = &board;
  platform::Node& ribbon = StorePicture(board, "Title", "art/ui/ribbon_title.svg", {560, 120}, {0, kBoardSize.y / 2});
  StoreLabel(ribbon, "Caption", "COIN STORE", 46, {420, 60}, {0, 8}, KoStyle::Headline);
  store.coinsLabel = &StoreLabel(board, "Balance", "", 30, {700, 44}, {0, 198}, kOnCream);
  // Both settings serve kBalanceText: rich text makes "<sprite=0>" a tag, and index 0 is the coin,
  // the only entry in the sprite list.
  store.coinsLabel->setRichText(true);
  store.coinsLabel->setInlineSprites({"art/ui/coin.svg"});

  platform::Node& grid = board.AddChild("Packs");
  grid.StretchToParent();
  // Products beyond the sixth get no pack. Index 4 lands in the middle column (4 % 3 = 1) of the
  // lower row (4 / 3 = 1) with the large pile (4 / 2 = 2). The pile follows the position, not the
  // price, so products should come cheapest first. The literal 3 and 2 must change with the
  // arrays.
  for (size_t i = 0; i < products.size() && i < std::size(kPackColumns) * std::size(kPackRows); ++i)
    BuildPack(grid, store, products[i], {kPackColumns[i % 3], kPackRows[i / 3]}, kPackPiles[i / 2]);

  // The centre is 30 in from the corner, at (490, 270); being 76 wide, the button reaches 8 beyond
  // the board's edges.
  platform::Node& close = StorePicture(board, "Close", "art/ui/button_close.svg", {76, 76},
                                       {kBoardSize.x / 2 - 30, kBoardSize.y / 2 - 30});
  close.AddComponent<platform::Button>().onClick.Subscribe([s = &store] { s->OnClose(); });

  parent.AddChild(std::move(root));
  return store;
}

}  // namespace reelhall
