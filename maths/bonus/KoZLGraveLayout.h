#pragma once

#include <algorithm>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "maths/bonus/KoZLGraveTemplates.h"

namespace reelhall {

// The authored grave field: how many graves lie on it and the hands (with their prizes) a grave
// can raise.
struct KoZLGraveLayout {
  static constexpr int kMinGraves = 5;  // the most a scatter lets the player open
  static constexpr int kMaxGraves = 10;

  // The graves a scatter of `count` graves lets the player open: 3 for three (or fewer, should
  // a scatter rule allow it), 4 for four, 5 for five or more.
  static constexpr int kFewestPicks = 3;
  static constexpr int kMostPicks = 5;
  static constexpr int PicksForScatter(int count) { return std::clamp(count, kFewestPicks, kMostPicks); }

  int graves = 8;
  KoZLGraveTemplates hands = KoZLGraveTemplates::Standard();

  // Reads the "graves" object of a machine's screen part ({"count": 8, "hands": [["Coins_500",
  // ...], ...]}). A missing object gives the standard field; a broken one is logged, fault by
  // fault, and also gives the standard field.
  static KoZLGraveLayout FromScreen(const nlohmann::json& screen, const std::string& machineName);
};

}  // namespace reelhall
