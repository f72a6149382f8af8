#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace reelhall::platform {

// The deployment settings: where content packs come from and the addresses of the outside
// services. Read from settings.json in the config folder; every key is optional and falls back
// to the built-in default:
//   {"contentServerUrl": "https://cdn.example.org/reelhall/", "storePageUrl": "...",
//    "supportEmail": "...", "adGameId": "...", "socialAppId": "..."}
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
