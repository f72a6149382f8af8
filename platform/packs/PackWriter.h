#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelhall::platform::packs {

// One file for a pack: its name inside the pack and where its bytes are read from.
struct PackSource {
  std::string name;
  std::filesystem::path file;
};

// Writes content packs reproducibly: the scene first, then every other entry sorted by name,
// each with the same fixed time stamp, the same attributes and the same compression, so the
// same content always gives the same bytes (and so the same hash).
class PackWriter {
 public:
  // Writes `pack` (replacing it whole); the error when it cannot.
  static std::optional<std::string> Write(const std::filesystem::path& pack, const PackSource& scene,
                                          std::vector<PackSource> others);
};

}  // namespace reelhall::platform::packs
