#include "platform/base/DataFolder.h"

#include <cstdlib>

namespace reelhall::platform {
namespace {

std::optional<std::filesystem::path>& overridePath() {
  static std::optional<std::filesystem::path> path;
  return path;
}

std::filesystem::path fromEnvironment(const char* specific, const char* xdg, const char* homeFallback) {
  if (specific) {
    if (const char* value = std::getenv(specific); value && *value) return value;
  }
  if (const char* value = std::getenv(xdg); value && *value) return std::filesystem::path(value) / "reelhall";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / homeFallback / "reelhall";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  if (overridePath()) return *overridePath();
  return fromEnvironment("REELHALL_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DataFolder::Ensure() {
  auto path = Path();
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return path;
}

void DataFolder::SetOverride(std::optional<std::filesystem::path> folder) { overridePath() = std::move(folder); }

std::filesystem::path DataFolder::ConfigPath() { return fromEnvironment(nullptr, "XDG_CONFIG_HOME", ".config"); }

}  // namespace reelhall::platform
