#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

namespace {

std::optional<std::string>& ContentServerOverride() {
  static std::optional<std::string> url;
  return url;
}

}  // namespace

std::string DeploymentSettings::BuiltPacksUrl() { return REELHALL_BUILT_PACKS_URL; }

void DeploymentSettings::SetContentServerOverride(std::optional<std::string> url) { ContentServerOverride() = std::move(url); }

std::filesystem::path DeploymentSettings::DefaultFile() { return DataFolder::ConfigPath() / "settings.json"; }

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  DeploymentSettings settings = FromFile(file);
  if (const char* url = std::getenv("REELHALL_CONTENT_URL"); url && *url) settings.contentServerUrl = url;
  if (ContentServerOverride()) settings.contentServerUrl = *ContentServerOverride();
  return settings;
}

DeploymentSettings DeploymentSettings::FromFile(const std::filesystem::path& file) {
  DeploymentSettings settings;
  const auto text = Files::ReadAllText(file);
  if (!text) return settings;
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error("settings file " + file.string() + " is not a JSON object; using the built-in settings");
    return settings;
  }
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
  return settings;
}

}  // namespace reelhall::platform
