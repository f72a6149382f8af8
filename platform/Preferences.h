#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace reelhall::platform {

// A small key-value store (ints, floats, strings) kept as a JSON file in the data folder.
// Changes live in memory until Save(). A missing file is an empty store; a corrupt one is
// logged and treated as empty, and the next Save replaces it.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  // The store of the data folder ("preferences.json").
  static std::filesystem::path DefaultFile();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  void SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) { _values[std::string(key)] = value; }
  void SetString(std::string_view key, std::string value) { _values[std::string(key)] = std::move(value); }
  bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
  void DeleteKey(std::string_view key);
  void DeleteAll() { _values.clear(); }
  // Writes the store atomically; false (logged) when the file cannot be written.
  bool Save() const;

 private:
  using Value = std::variant<int, float, std::string>;
  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace reelhall::platform
