#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelhall {

// A .NET type name taken apart: "System.Collections.Generic.Dictionary`2[[System.String,
// mscorlib, ...],[KoTimerData, Reelhall, ...]]" has the name "System.Collections.Generic.Dictionary`2"
// and two arguments. Files from other writers differ in assembly names and versions, so a
// reader compares the names and arguments only.
struct ClrTypeName {
  std::string name;
  std::vector<ClrTypeName> arguments;
  std::string assembly;  // empty when the text carries none
  int arrayRank = 0;     // number of trailing "[]"

  // Nesting deeper than a few generic levels is refused (no name this format needs is deep).
  static std::optional<ClrTypeName> Parse(std::string_view text);

  // True when this is `expectedName` with arguments named as given (assemblies ignored).
  bool Is(std::string_view expectedName, std::initializer_list<std::string_view> argumentNames = {}) const;
};

}  // namespace reelhall
