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
