#pragma once

#include <string>

namespace reelhall {

struct KoMachineDefinition;

// Which rules a machine plays beyond its strips (the theme its file names: "farm"), or "" for a
// machine whose rounds are its base spins alone. The whole-round simulation picks its round
// model by it, as the screens pick their controller.
std::string KoRuleKindOf(const KoMachineDefinition& machine);

}  // namespace reelhall
