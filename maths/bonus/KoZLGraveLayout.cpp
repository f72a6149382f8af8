/*
 * Reads the "graves" object of a machine's screen JSON into a grave count and the hands of prizes.
 * FromScreen checks the count itself and leaves the hands to ReadHands, which adds to the same
 * fault list. If that list ends up empty the authored layout is returned, otherwise the default
 * one is, after each fault has been logged.
 */
#include "maths/bonus/KoZLGraveLayout.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "platform/base/Log.h"

namespace reelhall {

namespace {

// The hands of `list`, or a fault per entry that is not a list of grave prizes.
KoZLGraveTemplates ReadHands(const nlohmann::json& list, const std::string& where, std::vector<std::string>& faults) {
  KoZLGraveTemplates read;
  if (!list.is_array() || list.empty()) {
    faults.push_back(where + ": a list of at least one hand is required");
    return read;
  }
  for (size_t h = 0; h < list.size(); ++h) {
    const std::string place = where + "[" + std::to_string(h) + "]";
    const nlohmann::json& hand = list[h];
    if (!hand.is_array() || hand.empty()) {
      faults.push_back(place + ": a list of at least one prize name is required");
      continue;
    }
    std::vector<KoZLBGRewardTypes> prizes;
    for (size_t i = 0; i < hand.size(); ++i) {
      // The type is tested first because get<std::string>() throws on a JSON value that is not a
      // string.
      const auto prize = hand[i].is_string() ? GraveRewardFromName(hand[i].get<std::string>()) : std::nullopt;
      if (!prize)
        faults.push_back(place + "[" + std::to_string(i) + "]: " + hand[i].dump() + " is not a grave prize");
      else
        prizes.push_back(*prize);
    }
    // A hand with bad names is still added, without them; the recorded faults make FromScreen drop
    // the result.
    read.hands.push_back(std::move(prizes));
  }
  return read;
}

}  // namespace

KoZLGraveLayout KoZLGraveLayout::FromScreen(const nlohmann::json& screen, const std::string& machineName) {
  const KoZLGraveLayout fallback;
  // A machine without "graves" gets the default layout silently, as this is no fault.
  if (!screen.is_object() || !screen.contains("graves")) return fallback;
  const std::string where = "Machine " + machineName + ": screen.graves";
  const nlohmann::json& field = screen["graves"];
  std::vector<std::string> faults;
  KoZLGraveLayout layout;
  if (!field.is_object()) {
    faults.push_back(where + ": is not an object");
  } else {
    // Both fields are optional: one left out keeps the value a default layout has, without a
    // fault.
    if (const auto count = field.find("count"); count != field.end()) {
      if (!count->is_number_integer() || count->get<int>() < kMinGraves || count->get<int>() > kMaxGraves)
        faults.push_back(where + ".count: must be an integer from " + std::to_string(kMinGraves) + " to " +
                         std::to_string(kMaxGraves));
      else
        layout.graves = count->get<int>();
    }
    if (const auto hands = field.find("hands"); hands != field.end()) layout.hands = ReadHands(*hands, where + ".hands", faults);
  }
  // The choice is all or nothing: a valid count is dropped too when a single prize name in the
  // hands is wrong.
  if (faults.empty()) return layout;
  for (const std::string& fault : faults) platform::Log::Error(fault);
  platform::Log::Error(where + ": using the standard grave field instead");
  return fallback;
}

}  // namespace reelhall
