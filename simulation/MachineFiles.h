#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "maths/MachineLoader.h"

namespace reelhall {

// Finds machine files for the tools: a name means content/machines/<name>.json under the
// content folder; anything ending in ".json" is taken as a file path.
class MachineFiles {
 public:
  explicit MachineFiles(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {}

  std::filesystem::path FileFor(const std::string& nameOrFile) const;
  // The names of the machines in the content folder, sorted.
  std::vector<std::string> Names() const;
  // The machine, or a message saying what is wrong (unknown machine, or every fault of its file).
  KoMachineDefinition Load(const std::string& nameOrFile) const;

 private:
  std::filesystem::path _contentFolder;
};

}  // namespace reelhall
