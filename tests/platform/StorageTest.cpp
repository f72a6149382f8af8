/*
 * Checks how saved preferences and deployment settings are read back from JSON files, above all
 * when a file is missing, broken or partly wrong. Each test writes into its own temporary folder,
 * loads the file and compares the result with the expected or built-in values. Loading reports
 * faults through the log rather than to the caller, so CaptureErrors gathers the error lines for
 * the tests to count. The content address also depends on an environment variable and a
 * process-wide override, which its test clears again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/TempFolder.h"

namespace reelhall::platform {
namespace {

// Runs the action with a log sink in place for just that long and returns the Error lines in
// order; other levels are dropped. Whatever should be counted, including a constructor that loads
// a file, must happen inside the action.
std::vector<std::string> CaptureErrors(const std::function<void()>& action) {
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  action();
  return errors;
}

TEST(Preferences, ValuesPersistWithTheirKindsAcrossSaves) {
  testing::TempFolder folder;
  const auto file = folder.path() / "preferences.json";
  {
    Preferences prefs(file);
    prefs.SetInt("AdsShownToday", 3);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("lastAdsDate", "2024-05-01");
    prefs.SetInt("RatePopuped", 1);
    // Deleted before the save, so the second object must find neither the key nor its value.
    prefs.DeleteKey("RatePopuped");
    ASSERT_TRUE(prefs.Save());
  }
  // A second object on the same path can know the values only from the file.
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("AdsShownToday"), 3);
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("lastAdsDate"), "2024-05-01");
  EXPECT_FALSE(prefs.HasKey("RatePopuped"));
  EXPECT_EQ(prefs.GetInt("RatePopuped", 7), 7);
  EXPECT_EQ(prefs.GetInt("lastAdsDate", -1), -1) << "a value of another kind reads as the fallback";
}

TEST(Preferences, CorruptFileIsLoggedAndStartsEmpty) {
  testing::TempFolder folder;
  const auto file = folder.path() / "preferences.json";
  // The closing brace is missing. The entry for "a" is complete in itself, yet it must not be
  // kept, since a broken file is dropped as a whole.
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("{\"a\": {\"int\": 1}, \"b\": 5")));
  const auto errors = CaptureErrors([&] { EXPECT_FALSE(Preferences(file).HasKey("a")); });
  EXPECT_EQ(errors.size(), 1u);
}

TEST(DeploymentSettings, MissingFileGivesTheBuiltInDefaults) {
  testing::TempFolder folder;
  const auto settings = DeploymentSettings::Load(folder.path() / "settings.json");
  EXPECT_EQ(settings.contentServerUrl, DeploymentSettings{}.contentServerUrl);
}

TEST(DeploymentSettings, FileOverridesDefaultsKeyByKey) {
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.json";
  // One good key and one of the wrong type: the good one is taken, the other keeps its default,
  // and neither affects the other.
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view(R"({"contentServerUrl": "file:///packs/", "adGameId": 5})")));
  DeploymentSettings settings;
  const auto errors = CaptureErrors([&] { settings = DeploymentSettings::Load(file); });
  EXPECT_EQ(settings.contentServerUrl, "file:///packs/");
  EXPECT_EQ(settings.adGameId, DeploymentSettings{}.adGameId);
  EXPECT_EQ(settings.supportEmail, DeploymentSettings{}.supportEmail);
  EXPECT_EQ(errors.size(), 1u) << "the number where a string belongs is reported";
}

TEST(DeploymentSettings, TheContentUrlComesFromTheFlagThenTheVariableThenTheFile) {
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.json";
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view(R"({"contentServerUrl": "https://file.example/"})")));
  // One row per combination of sources. A null variable means unset, which is distinct from set
  // but empty.
  struct Case {
    const char* variable;
    std::optional<std::string> flag;
    const char* expected;
  };
  // An empty variable counts as unset, so the second row still takes the file's value. The last
  // row sets all three sources, and the flag wins.
  const Case cases[] = {
      {nullptr, std::nullopt, "https://file.example/"},
      {"", std::nullopt, "https://file.example/"},
      {"https://variable.example/", std::nullopt, "https://variable.example/"},
      {"https://variable.example/", "http://127.0.0.1:8000/", "http://127.0.0.1:8000/"},
  };
  for (const Case& c : cases) {
    if (c.variable) {
      ::setenv("REELHALL_CONTENT_URL", c.variable, 1);
    } else {
      ::unsetenv("REELHALL_CONTENT_URL");
    }
    // Set in every round, even to nothing, because the override outlives a single Load call.
    DeploymentSettings::SetContentServerOverride(c.flag);
    EXPECT_EQ(DeploymentSettings::Load(file).contentServerUrl, c.expected) << (c.variable ? c.variable : "(unset)");
  }
  ::unsetenv("REELHALL_CONTENT_URL");
  // The override and the variable belong to the whole process, so a value left here would leak
  // into later tests that load settings.
  DeploymentSettings::SetContentServerOverride(std::nullopt);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(DeploymentSettings{}.contentServerUrl.rfind("file://", 0), 0u) << "out of the box, the build's own packs";
}

TEST(DeploymentSettings, MalformedFileFallsBackToDefaultsWithALoggedError) {
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.json";
  ASSERT_TRUE(Files::WriteAtomically(file, std::string_view("contentServerUrl = nowhere")));
  DeploymentSettings settings;
  const auto errors = CaptureErrors([&] { settings = DeploymentSettings::Load(file); });
  EXPECT_EQ(settings.contentServerUrl, DeploymentSettings{}.contentServerUrl);
  EXPECT_EQ(settings.storePageUrl, DeploymentSettings{}.storePageUrl);
  // Exactly one error, so that reading element 0 below is valid.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("settings.json"), std::string::npos);
}

TEST(DeploymentSettings, TheStoreCatalogKeepsTheSoundProductsAndFallsBackWhenNoneIsLeft) {
  struct Case {
    const char* name;
    const char* catalog;
    std::vector<std::string> ids;  // empty: the built-in catalog
    // Expected number of logged errors: one for each rejected product, plus one when no usable
    // catalog is left.
    size_t errors;
  };
  // Eight faults in the second row give eight errors: empty id, missing id, unknown type, negative
  // coins, fractional coins, negative spins, a numeric price and an entry that is no object. The
  // product without coins or spins in "nothing left" gives two, one for itself and one for the
  // empty result. Zero coins are accepted for "b" because it brings boosted spins.
  const Case cases[] = {
      {"two products", R"([{"id": "a", "coins": 10, "price": "1.00"},
                           {"id": "b", "type": "nonconsumable", "coins": 0, "boostedSpins": 5, "available": false}])",
       {"a", "b"}, 0},
      {"faults left out",
       R"([{"id": "", "coins": 1}, {"coins": 1}, {"id": "t", "type": "lease", "coins": 1}, {"id": "n", "coins": -1},
           {"id": "f", "coins": 1.5}, {"id": "s", "coins": 1, "boostedSpins": -2}, {"id": "p", "coins": 1, "price": 3},
           7, {"id": "ok", "coins": 1}])",
       {"ok"}, 8},
      {"not a list", R"({"id": "a"})", {}, 1},
      {"nothing left", R"([{"id": "a"}])", {}, 2},
      {"empty list", R"([])", {}, 1},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    const auto file = folder.path() / "settings.json";
    ASSERT_TRUE(Files::WriteAtomically(file, "{\"storeProducts\": " + std::string(c.catalog) + "}"));
    DeploymentSettings settings;
    const auto errors = CaptureErrors([&] { settings = DeploymentSettings::Load(file); });
    EXPECT_EQ(errors.size(), c.errors) << c.name << ::testing::PrintToString(errors);
    // An empty list stands for the fallback, so the whole built-in catalog is compared and not
    // just the ids.
    if (c.ids.empty()) {
      EXPECT_EQ(settings.storeProducts, DeploymentSettings::DefaultStoreProducts()) << c.name;
      continue;
    }
    std::vector<std::string> ids;
    for (const StoreProduct& product : settings.storeProducts) ids.push_back(product.id);
    EXPECT_EQ(ids, c.ids) << c.name;
  }
  testing::TempFolder folder;
  const auto file = folder.path() / "settings.json";
  // Every field differs from what a default would hide, and the coin count does not fit in 32
  // bits, so a narrowed value would show.
  ASSERT_TRUE(Files::WriteAtomically(
      file, std::string_view(R"({"storeProducts": [{"id": "b", "type": "subscription", "coins": 7000000000,
                                 "price": "9.99", "title": "B", "boostedSpins": 5, "available": false}]})")));
  const StoreProduct b = DeploymentSettings::Load(file).storeProducts.at(0);
  EXPECT_EQ(b, (StoreProduct{.id = "b", .type = ProductType::Subscription, .coins = 7'000'000'000, .price = "9.99",
                             .title = "B", .boostedSpins = 5, .available = false}));
}

}  // namespace
}  // namespace reelhall::platform
