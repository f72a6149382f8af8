#pragma once

#include <filesystem>
#include <string>

#include "maths/MachineLoader.h"

namespace reelhall::testing {

// The two-sided 99 % factor of the normal distribution: a sampled figure lies within this many
// standard errors of its true value 99 times in 100.
inline constexpr double kZ99 = 2.575829;

inline KoMachineDefinition LoadMachine(const std::string& name) {
  auto result = MachineLoader::FromFile(std::filesystem::path(REELHALL_SOURCE_DIR) / "content/machines" / (name + ".json"));
  if (!result.machine) throw std::runtime_error("test machine " + name + " does not load");
  return std::move(*result.machine);
}

// 3 reels x 1 row, one line, small enough to work out by hand:
//   reel 0: A B          reel 1: A W S          reel 2: A B S C
// A pays 10 for three, B 4 for three, the wild nothing of its own, the scatter 2 for two.
// Of the 24 combinations the line pays A A A, A W A (10 each) and B W B (4); two scatters
// (reels 1 and 2, either symbol on reel 0) pay 2 twice. Total 28: RTP 28/24; five combinations
// have a record: hit frequency 5/24; the largest win is 10.
inline const char* kTinyMachine = R"({
  "name": "Tiny", "columns": 3, "rows": 1, "unitBet": 1, "wayPay": false,
  "baseRTP": 1.1666666, "stripsHitFreq": 0.20833333,
  "timings": { "rollTimes": 10, "minSpinDuration": 1.0, "eachReelStopDelay": 0.2 },
  "symbols": [
    { "type": "Symbol_1", "rule": { "reward": [0, 0, 10] } },
    { "type": "Symbol_2", "rule": { "reward": [0, 0, 4] } },
    { "type": "Symbol_3" },
    { "type": "SymbolWild_1", "rule": { "reward": [0, 0, 50] } },
    { "type": "SymbolScatter_1", "rule": { "reward": [0, 2, 6], "scatterMinMain": 2 } }
  ],
  "percents": [ { "type": "Symbol_1", "percent": 1 } ],
  "reels": [ { "strip": "1 2" }, { "strip": "1 20 30" }, { "strip": "1 2 30 3" } ],
  "lines": [ { "number": 1, "cells": [[0,0],[1,0],[2,0]] } ]
})";

// 3 reels x 3 rows, all scatters on reels 0 and 1 and on half of reel 2: every spin shows 6 to
// 9 scatters, each count on a quarter of the stops of reel 2 (3, 3, 2, 2, 1, 1, 0, 0 in its
// windows). 6 .. 9 scatters pay 1 .. 4: RTP (1 + 2 + 3 + 4) / 4 = 2.5.
inline const char* kManyScatters = R"({
  "name": "ManyScatters", "columns": 3, "rows": 3, "unitBet": 1, "wayPay": false,
  "baseRTP": 2.5, "stripsHitFreq": 0.99,
  "timings": { "rollTimes": 10, "minSpinDuration": 1.0, "eachReelStopDelay": 0.2 },
  "symbols": [
    { "type": "Symbol_1", "rule": { "reward": [0, 0, 10] } },
    { "type": "SymbolScatter_1", "rule": { "reward": [0, 0, 0, 0, 0, 1, 2, 3, 4], "scatterMinMain": 6 } }
  ],
  "percents": [ { "type": "Symbol_1", "percent": 1 } ],
  "reels": [ { "strip": "30 30 30" }, { "strip": "30 30 30" }, { "strip": "30 30 30 30 1 1 1 1" } ],
  "lines": [ { "number": 1, "cells": [[0,0],[1,0],[2,0]] } ]
})";

// 3 reels x 2 rows whose wilds always expand, one line on the first row. Reel 1 shows one wild
// in every window, on the line in half of them; reel 2 shows A on the line on two stops of
// three. A A A pays 10: with the wild expanded the line pays on 2/3 of the spins (RTP 20/3),
// on the strips alone on 1/3 (RTP 10/3).
inline const char* kExpandingWilds = R"({
  "name": "ExpandingWilds", "columns": 3, "rows": 2, "unitBet": 1, "wayPay": false,
  "alwaysExpandingWild": true, "baseRTP": 6.6666665, "stripsHitFreq": 0.6666667,
  "timings": { "rollTimes": 10, "minSpinDuration": 1.0, "eachReelStopDelay": 0.2 },
  "symbols": [
    { "type": "Symbol_1", "rule": { "reward": [0, 0, 10] } },
    { "type": "Symbol_2" },
    { "type": "Symbol_3" },
    { "type": "SymbolWild_1", "rule": { "reward": [0, 0, 50] } }
  ],
  "percents": [ { "type": "Symbol_1", "percent": 1 } ],
  "reels": [ { "strip": "1 1 1" }, { "strip": "20 3 20 3" }, { "strip": "1 1 2" } ],
  "lines": [ { "number": 1, "cells": [[0,0],[1,0],[2,0]] } ]
})";

inline KoMachineDefinition FromText(const char* text) {
  auto result = MachineLoader::FromText(text, "fixture");
  if (!result.machine) throw std::runtime_error("fixture machine does not load");
  return std::move(*result.machine);
}

// The machine with every strip cut to its first `stops` positions: the same symbols, rules and
// wild layout, a cycle small enough to enumerate in a moment.
inline KoMachineDefinition Shortened(KoMachineDefinition machine, size_t stops) {
  auto cut = [stops](const std::string& strip) {
    size_t end = 0;
    for (size_t i = 0; i < stops && end != std::string::npos; ++i) end = strip.find(' ', end + (i ? 1 : 0));
    return end == std::string::npos ? strip : strip.substr(0, end);
  };
  for (auto& strip : machine.reelStrips) strip = cut(strip);
  for (auto& strip : machine.reelStripsFS) strip = cut(strip);
  return machine;
}

inline KoMachineDefinition TinyMachine() { return *MachineLoader::FromText(kTinyMachine, "Tiny").machine; }

}  // namespace reelhall::testing
