#pragma once

#include <filesystem>
#include <optional>

namespace reelhall::platform {

// The app's private data folder: an explicit override (the --data-dir flag), else
// $REELHALL_DATA_DIR, else $XDG_DATA_HOME/reelhall, else ~/.local/share/reelhall.
class DataFolder {
 public:
  static std::filesystem::path Path();
  // Creates the folder when it is missing; returns the path either way.
  static std::filesystem::path Ensure();
  static void SetOverride(std::optional<std::filesystem::path> folder);

  // The settings folder: $XDG_CONFIG_HOME/reelhall, else ~/.config/reelhall.
  static std::filesystem::path ConfigPath();

  // The user's pictures folder as `xdg-user-dir PICTURES` finds it: $XDG_PICTURES_DIR, else the
  // XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs (with $HOME expanded), else
  // ~/Pictures.
  static std::filesystem::path PicturesPath();
};

}  // namespace reelhall::platform
