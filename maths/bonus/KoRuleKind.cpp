/*
 * Reads the rule kind from the "theme" string of the machine's screen JSON; a missing or
 * non-string theme gives an empty string instead of an error.
 */
#include "maths/bonus/KoRuleKind.h"

#include <nlohmann/json.hpp>

#include "maths/MachineLoader.h"

namespace reelhall {

std::string KoRuleKindOf(const KoMachineDefinition& machine) {
  const nlohmann::json& screen = machine.screen.json();
  if (!screen.is_object()) return {};
  const auto theme = screen.find("theme");
  return theme != screen.end() && theme->is_string() ? theme->get<std::string>() : std::string{};
}

}  // namespace reelhall
