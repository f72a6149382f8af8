/*
 * Works out the data, configuration and pictures folders from environment variables, with
 * fallbacks under the home folder. Paths are computed afresh on each call, and an override, once
 * set, wins for the data folder alone.
 */
#include "platform/base/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace reelhall::platform {
namespace {

std::optional<std::filesystem::path>& overridePath() {
  static std::optional<std::filesystem::path> path;
  return path;
}

// An empty variable counts as unset. The specific variable is used as it stands, while the others
// get a subfolder: XDG_DATA_HOME=/d gives /d/reelhall, and HOME=/h alone gives
// /h/.local/share/reelhall.
std::filesystem::path fromEnvironment(const char* specific, const char* xdg, const char* homeFallback) {
  if (specific) {
    if (const char* value = std::getenv(specific); value && *value) return value;
  }
  if (const char* value = std::getenv(xdg); value && *value) return std::filesystem::path(value) / "reelhall";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / homeFallback / "reelhall";
}

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  // Without a home folder, paths become relative to the working directory.
  return home && *home ? home : ".";
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a line `XDG_PICTURES_DIR="$HOME/Pics"`,
// where the value is either absolute or starts with $HOME.
std::optional<std::filesystem::path> picturesFromUserDirs(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  // A file that cannot be opened yields no lines and so no value. The first line with the key
  // decides, even when its value is malformed.
  while (std::getline(in, line)) {
    if (!line.starts_with(key)) continue;
    std::string value = line.substr(key.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    if (value == "$HOME" || value == "$HOME/") return std::nullopt;  // no folder of its own: the fallback
    // Swaps the six characters of the prefix for the real home folder: $HOME/Pics with HOME=/h
    // becomes /h/Pics.
    if (value.starts_with("$HOME/")) return homeFolder() / value.substr(6);
    if (value.starts_with("/")) return std::filesystem::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  if (overridePath()) return *overridePath();
  return fromEnvironment("REELHALL_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DataFolder::Ensure() {
  auto path = Path();
  std::error_code ignored;
  // A failure is swallowed, so the returned folder may not exist; callers find out when they open
  // a file in it.
  std::filesystem::create_directories(path, ignored);
  return path;
}

void DataFolder::SetOverride(std::optional<std::filesystem::path> folder) { overridePath() = std::move(folder); }

std::filesystem::path DataFolder::ConfigPath() { return fromEnvironment(nullptr, "XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DataFolder::PicturesPath() {
  // The environment wins over the user's settings file, and the plain Pictures folder comes last.
  if (const char* value = std::getenv("XDG_PICTURES_DIR"); value && *value) return value;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path configFolder = config && *config ? std::filesystem::path(config) : homeFolder() / ".config";
  if (auto fromFile = picturesFromUserDirs(configFolder / "user-dirs.dirs")) return *fromFile;
  return homeFolder() / "Pictures";
}

}  // namespace reelhall::platform
