#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/KoGameData.h"

namespace reelhall {

struct SaveFileReadResult {
  std::optional<KoGameData> data;
  std::string error;  // why the bytes are not a profile, when `data` is empty
  // Values outside what the game writes that were held to their range, one line each.
  std::vector<std::string> corrections;
};

// Reads "settings.dat": an MS-NRBF message whose root is a `KoGameData`. Members are matched by
// name with their types checked; generic type names are compared structurally, assembly names
// and versions ignored; any class record serves as the table's comparer. Local times written as
// UTC ticks (the writer that records its own string comparer) are turned back into wall-clock
// times. Anything else that is not a well-formed profile is refused with a reason, and so is a
// balance or level the game cannot have written; other values out of range are clamped.
class SaveFileReader {
 public:
  static SaveFileReadResult Read(std::span<const uint8_t> bytes);
};

}  // namespace reelhall
