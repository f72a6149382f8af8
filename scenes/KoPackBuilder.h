#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "scenes/KoGameMachines.h"

namespace reelhall {

struct KoBuiltPack {
  std::string sceneName;
  std::filesystem::path pack;
  std::string hash;
};

struct KoPackBuildReport {
  std::vector<KoBuiltPack> built;
  std::vector<std::string> skipped;  // machines with no machine file yet, and why
  std::vector<std::string> errors;   // machines whose pack could not be made
};

// Builds one content pack per machine that is not built into the game, laid out as the content
// server serves them: <out>/files/theme/ab/<platform>/<name> and <name>Hash.txt, where name is
// the machine scene in lower case. A pack holds the machine file machines/<scene>.json first,
// then every file of the content folders it names (its art: "art/<theme>/...", and sounds:
// "sounds/<theme>/..."), except the game's own shared folders, which every build has.
class KoPackBuilder {
 public:
  static constexpr const char* kServerFolder = "files/theme/ab";

  // The content folders ("art/farm") the strings of a machine file name.
  static std::vector<std::string> FoldersNamedBy(const nlohmann::json& machineFile);

  static KoPackBuildReport Build(const std::filesystem::path& contentRoot, const std::filesystem::path& out,
                                 const std::string& platformName,
                                 std::span<const KoGameMachine> machines = kGameMachines);
};

}  // namespace reelhall
