/*
 * Turns the "mill" object of a machine's screen JSON into a wheel for the mill bonus. Of passes
 * the machine's JSON and name to FromScreen, which returns either the authored wheel whole or the
 * one from Default, never a mixture. Faults are gathered in a list while reading goes on, so one
 * load logs as many of them as it can find.
 */
#include "maths/bonus/KoLFMillLayout.h"

#include <nlohmann/json.hpp>

#include "maths/MachineLoader.h"
#include "platform/base/Log.h"

namespace reelhall {

// The order of the slots decides which prizes can come together: with four arrows, stop 0 reads
// slots 0, 3, 6 and 9. Twelve slots at a spacing of three keep the four arrows on different slots.
KoLFMillLayout KoLFMillLayout::Default() {
  using T = KoLFBGRewardTypes;
  // Slots three apart share an arrow's sightline, so each such group mixes coins, spins and a
  // feature prize.
  return {{T::Coins_1000, T::FreeSpins_2, T::Multiplier_2, T::Coins_500, T::MillSpins_1, T::MillArrow_1,
           T::FreeSpins_5, T::Coins_2000, T::ExpandWild, T::Multiplier_1, T::FreeSpins_10, T::Coins_3000},
          kMaxArrows, kFarmArt};
}

KoLFMillLayout KoLFMillLayout::FromScreen(const nlohmann::json& screen, const std::string& machineName) {
  const KoLFMillLayout fallback = Default();
  if (!screen.is_object() || !screen.contains("mill")) return fallback;
  const std::string where = "Machine " + machineName + ": screen.mill";
  const nlohmann::json& mill = screen["mill"];
  std::vector<std::string> faults;
  // Starts with no slots but with the default arrows and art, so a file may leave those two out,
  // while "slots" is required.
  KoLFMillLayout layout;
  if (!mill.is_object()) {
    faults.push_back(where + ": is not an object");
  } else {
    const auto slots = mill.find("slots");
    if (slots == mill.end() || !slots->is_array() || slots->empty()) {
      faults.push_back(where + ".slots: a list of at least one prize name is required");
    } else {
      for (size_t i = 0; i < slots->size(); ++i) {
        const nlohmann::json& slot = (*slots)[i];
        const auto type = slot.is_string() ? RewardTypeFromName(slot.get<std::string>()) : std::nullopt;
        if (!type) {
          faults.push_back(where + ".slots[" + std::to_string(i) + "]: " + slot.dump() + " is not a mill prize");
          // Reading goes on to report later bad names too; the shortened list is never returned,
          // because a fault is now recorded.
          continue;
        }
        layout.slots.push_back(*type);
      }
    }
    if (const auto arrows = mill.find("arrows"); arrows != mill.end()) {
      if (!arrows->is_number_integer() || arrows->get<int>() < 1 || arrows->get<int>() > kMaxArrows)
        faults.push_back(where + ".arrows: must be an integer from 1 to " + std::to_string(kMaxArrows));
      else
        layout.arrows = arrows->get<int>();
    }
    if (const auto art = mill.find("art"); art != mill.end()) {
      // A folder under the content root, as every other picture path.
      const bool underArt = art->is_string() && art->get<std::string>().starts_with("art/") &&
                            art->get<std::string>().find("..") == std::string::npos;
      if (!underArt)
        faults.push_back(where + ".art: must be a folder under art/ without \"..\"");
      else
        layout.art = art->get<std::string>();
    }
  }
  // One fault is enough to drop the whole authored wheel, its good fields included.
  if (faults.empty()) return layout;
  for (const std::string& fault : faults) platform::Log::Error(fault);
  platform::Log::Error(where + ": using the standard farm wheel instead");
  return fallback;
}

KoLFMillLayout KoLFMillLayout::Of(const KoMachineDefinition& machine) {
  return FromScreen(machine.screen.json(), machine.name);
}

}  // namespace reelhall
