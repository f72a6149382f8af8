#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Purchasing.h"

namespace reelhall::platform {

// One product of the desktop store's catalog: what the purchase service sells under `id`, and
// what the game credits for it.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  int64_t coins = 0;
  std::string price;  // the display price, as a store shows it ("4.99")
  std::string title;
  int32_t boostedSpins = 0;  // spins at a raised return that come with the coins
  bool available = true;

  friend bool operator==(const StoreProduct&, const StoreProduct&) = default;
};

// The deployment settings: where content packs come from and the addresses of the outside
// services. Read from settings.json in the config folder; every key is optional and falls back
// to the built-in default:
//   {"contentServerUrl": "https://cdn.example.org/reelhall/", "storePageUrl": "...",
//    "supportEmail": "...", "adGameId": "...", "socialAppId": "...",
//    "storeProducts": [{"id": "reelhall.coins.small", "type": "consumable", "coins": 50000,
//                       "price": "0.99", "title": "A bag of coins", "boostedSpins": 0}]}
// A product without an id, with a type other than "consumable", "nonconsumable" or
// "subscription", or with a negative amount, is logged and left out of the catalog; a catalog
// that is not a list, or leaves nothing, falls back to the built-in one.
// The content server's URL can also be given by $REELHALL_CONTENT_URL, and by the play
// command's --content-url (SetContentServerOverride), which beats both.
struct DeploymentSettings {
  // Out of the box: the packs `reelhall pack` wrote into the build tree, so a fresh build plays
  // its pack machines offline.
  std::string contentServerUrl = BuiltPacksUrl();
  std::string storePageUrl = "https://store.reelhall.example/app";
  std::string supportEmail = "support@reelhall.example";
  std::string adGameId = "reelhall-desktop";
  std::string socialAppId = "reelhall";
  std::vector<StoreProduct> storeProducts = DefaultStoreProducts();

  // The coin packs a fresh install sells.
  static std::vector<StoreProduct> DefaultStoreProducts();

  // $XDG_CONFIG_HOME/reelhall/settings.json (see DataFolder::ConfigPath).
  static std::filesystem::path DefaultFile();
  // A missing file gives the defaults; a malformed file, or a key of the wrong kind, is logged
  // and its values fall back to the defaults.
  static DeploymentSettings Load(const std::filesystem::path& file = DefaultFile());

  // The file alone, without the variable and the override.
  static DeploymentSettings FromFile(const std::filesystem::path& file);

  // The file:// URL of the build tree's pack folder.
  static std::string BuiltPacksUrl();
  static void SetContentServerOverride(std::optional<std::string> url);
};

}  // namespace reelhall::platform
