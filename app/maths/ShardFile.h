#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "maths/MachineLoader.h"
#include "simulation/WholeRounds.h"

namespace reelhall::app {

// What makes runs of whole rounds the same run: shards of one run may be merged, nothing else.
struct WholeRoundRun {
  std::string machine;
  std::string machineDigest;  // of the machine's strips, rules and figures as loaded
  std::string version;        // of the program
  uint64_t seed = 0;
  int64_t rounds = 0;         // of the whole run, over all its shards
  int betStep = 0;
  bool boosted = false;
  int shard = 0;
  int shards = 1;
  int gambleWins = 0;         // the gamble policy (WholeRoundSettings::gambleWins)

  static std::string DigestOf(const KoMachineDefinition& machine);
  nlohmann::ordered_json Json() const;
};

// The summary file of a run or a shard of one: its identity, the report and the raw tally, whole
// numbers only, from which shards merge exactly.
struct ShardFile {
  WholeRoundRun run;
  WholeRoundResult result;

  nlohmann::ordered_json Json() const;
  // Throws with the reason when `json` is no summary of whole rounds.
  static ShardFile FromJson(const nlohmann::json& json);
  // The whole run from all of its shards: throws when they belong to different runs, or one is
  // missing or repeated.
  static ShardFile Merge(const std::vector<ShardFile>& shards);
};

}  // namespace reelhall::app
