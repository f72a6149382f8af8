/*
 * Loads a typed key-value store from a JSON file into memory and writes it back on request. The
 * constructor fills the map that the getters read, and Save turns the whole map into the same
 * one-member objects the constructor accepts. A malformed entry is logged and skipped while the
 * others still load.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace reelhall::platform {

// On disk each value keeps its kind, so an int read back is still an int:
//   {"RatePopuped": {"int": 1}, "lastAdsDate": {"string": "2024-05-01"}}
Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const auto text = Files::ReadAllText(_file);
  if (!text) return;
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object
  // and so takes the branch below.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error("preferences file " + _file.string() + " is not a JSON object; starting empty");
    return;
  }
  for (const auto& [key, entry] : json.items()) {
    if (entry.is_object() && entry.contains("int") && entry["int"].is_number_integer()) {
      _values[key] = entry["int"].get<int>();
    } else if (entry.is_object() && entry.contains("float") && entry["float"].is_number()) {
      // Any JSON number will do here, so {"float": 2} loads as 2.0, while the int branch refuses
      // 2.5.
      _values[key] = entry["float"].get<float>();
    } else if (entry.is_object() && entry.contains("string") && entry["string"].is_string()) {
      _values[key] = entry["string"].get<std::string>();
    } else {
      Log::Error("preferences file " + _file.string() + ": entry \"" + key + "\" is malformed and was dropped");
    }
  }
}

std::filesystem::path Preferences::DefaultFile() { return DataFolder::Path() / "preferences.json"; }

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = _values.find(key);
  // Kinds are not converted: after SetFloat("x", 1), GetInt("x", 7) returns the fallback 7.
  return it != _values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = _values.find(key);
  return it != _values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  auto it = _values.find(key);
  return it != _values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                : fallback;
}

void Preferences::DeleteKey(std::string_view key) {
  // Erasing through the iterator lets the string_view be looked up without building a std::string.
  if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

bool Preferences::Save() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    if (std::holds_alternative<int>(value)) json[key] = {{"int", std::get<int>(value)}};
    if (std::holds_alternative<float>(value)) json[key] = {{"float", std::get<float>(value)}};
    if (std::holds_alternative<std::string>(value)) json[key] = {{"string", std::get<std::string>(value)}};
  }
  std::error_code ignored;
  // The error is dropped because a folder that could not be made shows up as a failed write below.
  std::filesystem::create_directories(_file.parent_path(), ignored);
  if (!Files::WriteAtomically(_file, json.dump(2))) {
    Log::Error("preferences could not be written to " + _file.string());
    return false;
  }
  return true;
}

}  // namespace reelhall::platform
