#pragma once

#include <filesystem>
#include <string>

namespace reelhall::platform {

// The deployment settings: where content packs come from and the addresses of the outside
// services. Read from settings.json in the config folder; every key is optional and falls back
// to the built-in default:
//   {"contentServerUrl": "https://cdn.example.org/reelhall/", "storePageUrl": "...",
//    "supportEmail": "...", "adGameId": "...", "socialAppId": "..."}
struct DeploymentSettings {
  std::string contentServerUrl = "https://content.reelhall.example/";
  std::string storePageUrl = "https://store.reelhall.example/app";
  std::string supportEmail = "support@reelhall.example";
  std::string adGameId = "reelhall-desktop";
  std::string socialAppId = "reelhall";

  // $XDG_CONFIG_HOME/reelhall/settings.json (see DataFolder::ConfigPath).
  static std::filesystem::path DefaultFile();
  // A missing file gives the defaults; a malformed file, or a key of the wrong kind, is logged
  // and its values fall back to the defaults.
  static DeploymentSettings Load(const std::filesystem::path& file = DefaultFile());
};

}  // namespace reelhall::platform
