/*
 * Turns a machine name or a .json path into a loaded machine definition, or into an exception
 * whose text a user can act on. Load resolves the path through FileFor and, when no such file
 * exists, asks Names what could have been meant.
 */
#include "simulation/MachineFiles.h"

#include <algorithm>
#include <stdexcept>

namespace reelhall {

std::filesystem::path MachineFiles::FileFor(const std::string& nameOrFile) const {
  if (nameOrFile.ends_with(".json")) return nameOrFile;
  return _contentFolder / "machines" / (nameOrFile + ".json");
}

std::vector<std::string> MachineFiles::Names() const {
  std::vector<std::string> names;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception, so Load can still report the unknown machine.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(_contentFolder / "machines", error))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

KoMachineDefinition MachineFiles::Load(const std::string& nameOrFile) const {
  const std::filesystem::path file = FileFor(nameOrFile);
  if (!std::filesystem::exists(file)) {
    std::string message = "unknown machine \"" + nameOrFile + "\" (no " + file.string() + ")";
    const auto names = Names();
    if (!names.empty()) {
      message += "; machines:";
      for (const auto& name : names) message += " " + name;
    }
    throw std::runtime_error(message);
  }
  KoMachineLoadResult result = MachineLoader::FromFile(file);
  if (!result.machine) {
    std::string message = "machine \"" + nameOrFile + "\" cannot be used:";
    for (const auto& error : result.errors) message += "\n  " + error;
    throw std::runtime_error(message);
  }
  return std::move(*result.machine);
}

}  // namespace reelhall
