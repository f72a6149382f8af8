#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "maths/bonus/KoLFBGRewardTypes.h"

namespace reelhall {

struct KoMachineDefinition;

// The authored wheel of a mill bonus: its prize slots clockwise from the top and how many
// arrows stand round it (arrow i points three slots further along than arrow i - 1).
struct KoLFMillLayout {
  static constexpr int kMaxArrows = 4;

  static constexpr const char* kFarmArt = "art/farm/mill";

  std::vector<KoLFBGRewardTypes> slots;
  int arrows = kMaxArrows;
  // The folder of the wheel's pictures (wheel, hub, arrows, prizes, boards): each machine of the
  // family dresses the same wheel in its own art.
  std::string art = kFarmArt;

  // The farm wheel: every prize once, twelve slots.
  static KoLFMillLayout Default();
  // Reads the "mill" object of a machine's screen part ("slots", "arrows", optional "art"). A
  // missing object gives the default wheel; a broken one is logged, fault by fault, and also
  // gives the default wheel.
  static KoLFMillLayout FromScreen(const nlohmann::json& screen, const std::string& machineName);
  // The wheel of a machine file, read as its screen reads it.
  static KoLFMillLayout Of(const KoMachineDefinition& machine);
};

}  // namespace reelhall
