/*
 * Assembles the deployment settings in layers, starting from the built-in defaults of the struct.
 * FromFile replaces single values with those of the JSON file that have the right kind, and Load
 * then lets the environment variable and after it the process-wide override replace the content
 * server's URL. Store products are checked one by one, and the built-in catalog stays unless at
 * least one entry passes. Bad input is logged and never stops the load.
 */
#include "platform/Settings.h"

#include <climits>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall::platform {
namespace {

// The match is exact and case-sensitive, so "Consumable" is refused.
std::optional<ProductType> ParseProductType(const std::string& text) {
  if (text == "consumable") return ProductType::Consumable;
  if (text == "nonconsumable") return ProductType::NonConsumable;
  if (text == "subscription") return ProductType::Subscription;
  return std::nullopt;
}

// One catalog entry; nullopt (and a logged reason) for one the store could not sell soundly.
std::optional<StoreProduct> ParseStoreProduct(const nlohmann::json& entry, const std::string& where) {
  // Returns nullopt so that each check can log its reason and leave in one statement.
  const auto fault = [&](const std::string& why) {
    Log::Error(where + ": " + why + "; the product is left out of the store");
    return std::nullopt;
  };
  if (!entry.is_object()) return fault("not an object");
  StoreProduct product;
  // False only for a value of the wrong kind; an absent key succeeds and leaves the default in
  // place. That is why the id is also tested for being empty.
  const auto text = [&](const char* key, std::string& into) {
    if (!entry.contains(key)) return true;
    if (!entry[key].is_string()) return false;
    into = entry[key].get<std::string>();
    return true;
  };
  std::string type = "consumable";
  if (!text("id", product.id) || product.id.empty()) return fault("\"id\" is missing or not a text");
  if (!text("type", type) || !ParseProductType(type)) return fault("\"type\" is not consumable, nonconsumable or subscription");
  product.type = *ParseProductType(type);
  if (!text("price", product.price) || !text("title", product.title)) return fault("\"price\" or \"title\" is not a text");
  // Unlike the other amounts, coins must be present. A number written with a fraction, such as
  // 50000.0, is not an integer to the JSON library and is refused.
  if (!entry.contains("coins") || !entry["coins"].is_number_integer() || entry["coins"].get<int64_t>() < 0)
    return fault("\"coins\" is missing or not a whole number of at least 0");
  product.coins = entry["coins"].get<int64_t>();
  if (entry.contains("boostedSpins")) {
    const nlohmann::json& spins = entry["boostedSpins"];
    // The range is checked at 64 bits before narrowing, so 2147483648 is refused instead of
    // wrapping to a negative count.
    if (!spins.is_number_integer() || spins.get<int64_t>() < 0 || spins.get<int64_t>() > INT32_MAX)
      return fault("\"boostedSpins\" is not a whole number of at least 0");
    product.boostedSpins = spins.get<int32_t>();
  }
  if (entry.contains("available")) {
    if (!entry["available"].is_boolean()) return fault("\"available\" is not true or false");
    product.available = entry["available"].get<bool>();
  }
  return product;
}

}  // namespace

// Fields not named here keep the struct's defaults: consumable, no boosted spins, available.
std::vector<StoreProduct> DeploymentSettings::DefaultStoreProducts() {
  return {
      {.id = "reelhall.coins.pouch", .coins = 50'000, .price = "0.99", .title = "A pouch of coins"},
      {.id = "reelhall.coins.bag", .coins = 150'000, .price = "2.99", .title = "A bag of coins"},
      {.id = "reelhall.coins.sack", .coins = 400'000, .price = "4.99", .title = "A sack of coins"},
      {.id = "reelhall.coins.chest", .coins = 1'000'000, .price = "9.99", .title = "A chest of coins"},
      {.id = "reelhall.coins.cart", .coins = 2'500'000, .price = "19.99", .title = "A cart of coins"},
      {.id = "reelhall.coins.barn", .coins = 7'000'000, .price = "49.99", .title = "A barn of coins"},
  };
}

namespace {

// One value for the whole process, created on first use. An empty optional means no override is
// set.
std::optional<std::string>& ContentServerOverride() {
  static std::optional<std::string> url;
  return url;
}

}  // namespace

std::string DeploymentSettings::BuiltPacksUrl() { return REELHALL_BUILT_PACKS_URL; }

// Affects only later calls of Load; settings already loaded keep their URL. Passing nullopt
// removes the override.
void DeploymentSettings::SetContentServerOverride(std::optional<std::string> url) { ContentServerOverride() = std::move(url); }

std::filesystem::path DeploymentSettings::DefaultFile() { return DataFolder::ConfigPath() / "settings.json"; }

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  DeploymentSettings settings = FromFile(file);
  // A variable that is set but empty is ignored, leaving the file's URL or the default.
  if (const char* url = std::getenv("REELHALL_CONTENT_URL"); url && *url) settings.contentServerUrl = url;
  // Applied last so that it beats both the file and the variable. Only its presence is tested, not
  // its text.
  if (ContentServerOverride()) settings.contentServerUrl = *ContentServerOverride();
  return settings;
}

DeploymentSettings DeploymentSettings::FromFile(const std::filesystem::path& file) {
  DeploymentSettings settings;
  const auto text = Files::ReadAllText(file);
  // A file that can't be read gives the defaults without a log entry from here.
  if (!text) return settings;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so takes the same path as valid JSON of another kind.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error("settings file " + file.string() + " is not a JSON object; using the built-in settings");
    return settings;
  }
  // Each key stands alone: a wrong kind costs only that key its value, and the rest are still
  // read.
  auto read = [&](const char* key, std::string& into) {
    if (!json.contains(key)) return;
    if (json[key].is_string()) {
      into = json[key].get<std::string>();
    } else {
      Log::Error("settings file " + file.string() + ": \"" + key + "\" is not a string; using the built-in value");
    }
  };
  read("contentServerUrl", settings.contentServerUrl);
  read("storePageUrl", settings.storePageUrl);
  read("supportEmail", settings.supportEmail);
  read("adGameId", settings.adGameId);
  read("socialAppId", settings.socialAppId);
  if (json.contains("storeProducts")) {
    const std::string where = "settings file " + file.string() + ": \"storeProducts\"";
    if (!json["storeProducts"].is_array()) {
      Log::Error(where + " is not a list; using the built-in store");
    } else {
      // Gathered apart from the settings so the built-in catalog survives if no entry passes. The
      // file's list replaces that catalog and does not add to it: of three entries where one has
      // -5 coins, the other two become the whole store.
      std::vector<StoreProduct> products;
      for (size_t i = 0; i < json["storeProducts"].size(); ++i) {
        // Entries are numbered from 0 in the log, as in the JSON array.
        if (auto product = ParseStoreProduct(json["storeProducts"][i], where + " entry " + std::to_string(i)))
          products.push_back(std::move(*product));
      }
      if (products.empty()) {
        Log::Error(where + " leaves no product to sell; using the built-in store");
      } else {
        settings.storeProducts = std::move(products);
      }
    }
  }
  return settings;
}

}  // namespace reelhall::platform
