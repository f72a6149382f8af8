/*
 * Saves a shard of a whole-round run as JSON, reads it back and merges a full set of shards into
 * one result. Json and FromJson mirror each other key by key, with the raw counts in the tally, so
 * a merged report is computed from summed counts and not from averaged ratios. FromJson checks the
 * shape and the shard number; Merge then checks that the shards belong together and that none is
 * missing or repeated. DigestOf gives the machine fingerprint that Merge compares.
 */
#include "app/maths/ShardFile.h"

#include <stdexcept>

#include "app/maths/FullRoundReport.h"

namespace reelhall::app {
namespace {

// FNV-1a, 64 bits: enough to tell machine files apart, not a secret.
class Digest {
 public:
  // The closing step marks where a piece ends, so "ab" then "c" feeds the hash other bytes than
  // "a" then "bc".
  void Add(const std::string& text) {
    for (const unsigned char c : text) _hash = (_hash ^ c) * 0x100000001B3ULL;
    _hash = (_hash ^ 0xFF) * 0x100000001B3ULL;  // ends every piece
  }
  // Sixteen digits and the terminator fill the buffer; leading zeros are kept, so the text has a
  // fixed length.
  std::string Hex() const {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(_hash));
    return buffer;
  }

 private:
  uint64_t _hash = 0xCBF29CE484222325ULL;
};

// Written as a string because the JSON library's integers stop at 64 bits. Digits come out last
// first and are put in front: 120 builds "0", "20", "120". The do loop makes zero come out as "0"
// and not as an empty string.
std::string ToDecimal(KoUint128 value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// Reverses ToDecimal. The largest 128-bit value has 39 digits, hence the limit; signs, spaces and
// an empty string are refused.
KoUint128 FromDecimal(const std::string& digits) {
  if (digits.empty() || digits.size() > 39) throw std::runtime_error("sumSquaredCoins is not a whole number");
  KoUint128 value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') throw std::runtime_error("sumSquaredCoins is not a whole number");
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

// A list longer than the array is refused. A shorter one is accepted, and the entries past its end
// keep the value they had.
template <size_t N>
void ReadArray(const nlohmann::json& json, const char* key, std::array<int64_t, N>& out) {
  const auto& list = json.at(key);
  if (!list.is_array() || list.size() > N) throw std::runtime_error(std::string(key) + " is not a list of counts");
  for (size_t i = 0; i < list.size(); ++i) out[i] = list[i].get<int64_t>();
}

// The keys and their order of nesting must stay in step with TallyFromJson: a key renamed here
// alone makes reading fail.
nlohmann::ordered_json TallyJson(const WholeRoundTally& t) {
  const SimulationTally& b = t.baseTally;
  nlohmann::ordered_json combos = nlohmann::ordered_json::array();
  for (const SymbolHitStats& stats : b.comboCounts) combos.push_back(stats.combo);
  return {{"rounds", t.rounds},
          {"hits", t.hits},
          {"freeSpins", t.freeSpins},
          {"baseCoins", t.baseCoins},
          {"featureCoins", t.featureCoins},
          {"featureStarts", t.featureStarts},
          {"featureLength", t.featureLength},
          {"sumSquaredCoins", ToDecimal(t.sumSquaredCoins)},
          {"largestWin", t.largestWin},
          {"histogram", t.histogram.counts},
          {"baseHits", b.hits},
          {"baseMisses", b.misses},
          {"baseReDrawn", b.zerosRejected},
          {"baseCoinsWon", b.creditsWon},
          {"baseCombos", combos}};
}

WholeRoundTally TallyFromJson(const nlohmann::json& j) {
  WholeRoundTally t;
  t.rounds = j.at("rounds").get<int64_t>();
  t.hits = j.at("hits").get<int64_t>();
  t.freeSpins = j.at("freeSpins").get<int64_t>();
  t.baseCoins = j.at("baseCoins").get<int64_t>();
  ReadArray(j, "featureCoins", t.featureCoins);
  ReadArray(j, "featureStarts", t.featureStarts);
  ReadArray(j, "featureLength", t.featureLength);
  t.sumSquaredCoins = FromDecimal(j.at("sumSquaredCoins").get<std::string>());
  t.largestWin = j.at("largestWin").get<int64_t>();
  ReadArray(j, "histogram", t.histogram.counts);
  t.baseTally.hits = j.at("baseHits").get<int64_t>();
  t.baseTally.misses = j.at("baseMisses").get<int64_t>();
  t.baseTally.zerosRejected = j.at("baseReDrawn").get<int64_t>();
  t.baseTally.creditsWon = j.at("baseCoinsWon").get<int64_t>();
  // Unlike the lists above, both dimensions must match exactly, since a row or count is known only
  // by its position.
  const auto& combos = j.at("baseCombos");
  if (!combos.is_array() || combos.size() != t.baseTally.comboCounts.size())
    throw std::runtime_error("baseCombos has the wrong size");
  for (size_t i = 0; i < combos.size(); ++i) {
    const auto& row = combos[i];
    auto& counts = t.baseTally.comboCounts[i].combo;
    if (!row.is_array() || row.size() != counts.size()) throw std::runtime_error("baseCombos has the wrong size");
    for (size_t k = 0; k < counts.size(); ++k) counts[k] = row[k].get<int64_t>();
  }
  return t;
}

}  // namespace

// Covers the name, both strip sets, the symbols with their rewards and scatter minimums, the
// settings below and the screen. Order counts too: swapping two strips changes the digest. Adding
// or reordering a piece gives the same machine a new digest, and shards saved before then no
// longer merge with new ones.
std::string WholeRoundRun::DigestOf(const KoMachineDefinition& machine) {
  Digest digest;
  digest.Add(machine.name);
  for (const auto* strips : {&machine.reelStrips, &machine.reelStripsFS})
    for (const std::string& strip : *strips) digest.Add(strip);
  for (const KoSymbolData& symbol : *machine.symbols) {
    digest.Add(ToString(symbol.type));
    for (const auto reward : symbol.rule.reward) digest.Add(std::to_string(reward));
    digest.Add(std::to_string(symbol.rule.scatterMinMain) + "/" + std::to_string(symbol.rule.scatterMinFreespin));
  }
  // The slashes keep neighbouring numbers apart, so 12 and 3 do not read like 1 and 23. Of the
  // lines only their number goes in.
  digest.Add(std::to_string(machine.baseRTP) + "/" + std::to_string(machine.stripsHitFreq) + "/" +
             std::to_string(machine.unitBet) + "/" + std::to_string(machine.lines.size()) + "/" +
             std::to_string(machine.alwaysExpandingWild));
  digest.Add(machine.screen.json().dump());
  return digest.Hex();
}

nlohmann::ordered_json WholeRoundRun::Json() const {
  nlohmann::ordered_json json = {{"machine", machine}, {"machineDigest", machineDigest}, {"version", version},
                                 {"seed", seed},       {"rounds", rounds},             {"betStep", betStep},
                                 {"boosted", boosted}, {"shard", shard},               {"shards", shards}};
  // Only a policy that gambles is written: a run without one reads as it always has.
  if (gambleWins > 0) json["gamble"] = gambleWins;
  return json;
}

// The report is there for readers of the file; FromJson ignores it, as it can be computed again
// from the tally.
nlohmann::ordered_json ShardFile::Json() const {
  return {{"run", run.Json()},
          {"features", result.features},
          {"betPerRound", result.totalBet},
          {"report", FullRoundReport::Json(result)},
          {"tally", TallyJson(result.tally)}};
}

// JSON library errors, such as a missing key or a wrong type, are reworded as "not a summary of
// whole rounds". The runtime_errors thrown by the checks pass through with their own text.
ShardFile ShardFile::FromJson(const nlohmann::json& json) {
  try {
    ShardFile file;
    const auto& run = json.at("run");
    file.run.machine = run.at("machine").get<std::string>();
    file.run.machineDigest = run.at("machineDigest").get<std::string>();
    file.run.version = run.at("version").get<std::string>();
    file.run.seed = run.at("seed").get<uint64_t>();
    file.run.rounds = run.at("rounds").get<int64_t>();
    file.run.betStep = run.at("betStep").get<int>();
    file.run.boosted = run.at("boosted").get<bool>();
    file.run.shard = run.at("shard").get<int>();
    file.run.shards = run.at("shards").get<int>();
    // Json leaves this key out when nothing is gambled, so its absence reads as 0.
    file.run.gambleWins = run.value("gamble", 0);
    file.result.features = json.at("features").get<std::vector<std::string>>();
    file.result.totalBet = json.at("betPerRound").get<int64_t>();
    file.result.tally = TallyFromJson(json.at("tally"));
    // Shards count from 0: 3/4 is the last of four and 4/4 is refused. Merge uses the number as an
    // index and relies on this check.
    if (file.run.shards < 1 || file.run.shard < 0 || file.run.shard >= file.run.shards)
      throw std::runtime_error("shard " + std::to_string(file.run.shard) + "/" + std::to_string(file.run.shards) +
                               " is out of range");
    return file;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("not a summary of whole rounds: ") + e.what());
  }
}

// Takes the first shard as the reference, compares each shard with it (the first included) and
// adds up the tallies. The shards may come in any order. Throws on the first mismatch, so no
// partly merged result is returned.
ShardFile ShardFile::Merge(const std::vector<ShardFile>& shards) {
  if (shards.empty()) throw std::runtime_error("no shards to merge");
  const WholeRoundRun& first = shards.front().run;
  std::vector<bool> seen(static_cast<size_t>(first.shards), false);
  ShardFile merged;
  merged.run = first;
  // The merged run counts as shard 0 of 1, so its saved summary is itself a valid complete set.
  merged.run.shard = 0;
  merged.run.shards = 1;
  merged.result.features = shards.front().result.features;
  merged.result.totalBet = shards.front().result.totalBet;
  for (const ShardFile& shard : shards) {
    const WholeRoundRun& r = shard.run;
    // Throws whenever it is called, so the checks below it run only while everything before them
    // agreed.
    const auto differs = [&](const char* what) {
      throw std::runtime_error("shard " + std::to_string(r.shard) + "/" + std::to_string(r.shards) +
                               " is of another run: its " + what + " differs");
    };
    if (r.machine != first.machine || r.machineDigest != first.machineDigest) differs("machine");
    if (r.version != first.version) differs("program version");
    if (r.seed != first.seed) differs("seed");
    // The feature lists must agree in order as well, because the tallies hold feature counts by
    // position.
    if (r.rounds != first.rounds || r.betStep != first.betStep || r.boosted != first.boosted ||
        shard.result.totalBet != merged.result.totalBet || shard.result.features != merged.result.features)
      differs("rounds, bet step or boost");
    if (r.gambleWins != first.gambleWins) differs("gamble policy");
    // Has to come before the index below: `seen` is sized by the first shard's count, and an equal
    // count keeps this shard's number inside it.
    if (r.shards != first.shards) differs("number of shards");
    if (seen[static_cast<size_t>(r.shard)])
      throw std::runtime_error("shard " + std::to_string(r.shard) + "/" + std::to_string(r.shards) + " is given twice");
    seen[static_cast<size_t>(r.shard)] = true;
    merged.result.tally.Merge(shard.result.tally);
  }
  // Names the lowest missing shard: with 0, 1 and 3 of four given, the message says 2/4.
  for (size_t i = 0; i < seen.size(); ++i)
    if (!seen[i])
      throw std::runtime_error("shard " + std::to_string(i) + "/" + std::to_string(first.shards) + " is missing");
  // run.rounds is the length of the whole run, not of one shard: four shards of a 1000-round run
  // must add up to 1000. This catches a shard whose tally is short even though its number is
  // present.
  if (merged.result.tally.rounds != first.rounds)
    throw std::runtime_error("the shards hold " + std::to_string(merged.result.tally.rounds) + " rounds, not the run's " +
                             std::to_string(first.rounds));
  return merged;
}

}  // namespace reelhall::app
